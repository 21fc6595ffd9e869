#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "Engine/Rendering/MeshData.h"

// Checks that a mesh is made of closed surfaces wound consistently: once vertices at one position are taken as one,
// every edge is used as often in one direction as in the other (once each for a lone surface, more where parts
// meet along an edge). Returns an empty text when it is, else the first fault.
inline std::string ClosedSurfaceFault(const MeshData& mesh) {
    auto key = [](const glm::vec3& p) {
        return std::make_tuple(std::llround(p.x * 1e5), std::llround(p.y * 1e5), std::llround(p.z * 1e5));
    };
    std::map<std::tuple<long long, long long, long long>, std::uint32_t> ids;
    std::vector<std::uint32_t> welded(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        welded[i] = ids.try_emplace(key(mesh.positions[i]), static_cast<std::uint32_t>(ids.size())).first->second;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            std::uint32_t a = welded[mesh.indices[t + static_cast<std::size_t>(k)]];
            std::uint32_t b = welded[mesh.indices[t + static_cast<std::size_t>((k + 1) % 3)]];
            if (a != b)
                ++directed[{a, b}];
        }
    for (const auto& [edge, count] : directed) {
        auto back = directed.find({edge.second, edge.first});
        int reverse = back == directed.end() ? 0 : back->second;
        if (count != reverse)
            return fmt::format("an edge is used {} times one way and {} times the other", count, reverse);
    }
    return {};
}

// The share of triangles whose winding disagrees with the vertex normals they carry.
inline float MisWoundShare(const MeshData& mesh) {
    std::size_t wrong = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) <= 0.0f)
            ++wrong;
    }
    return mesh.TriangleCount() ? static_cast<float>(wrong) / static_cast<float>(mesh.TriangleCount()) : 0.0f;
}
