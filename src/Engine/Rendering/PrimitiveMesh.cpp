/*
 * Makes plane, sphere, rounded box and torus meshes from grids of vertices. Each shape pushes its
 * vertices row by row, AddGrid joins them into triangles without regard to facing, and
 * OrientOutward then turns the triangles that disagree with their normals. That order matters,
 * because OrientOutward reads finished positions, normals and indices.
 */
#include "Engine/Rendering/PrimitiveMesh.h"

#include <glm/gtc/constants.hpp>

namespace {

/// Turns every triangle whose corners' normals disagree with its winding, so faces point outward.
void OrientOutward(MeshData& data) {
    for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        uint32_t a = data.indices[t], b = data.indices[t + 1], c = data.indices[t + 2];
        // The cross product gives the side the winding faces; swapping two corners reverses it. In
        // Plane, AddGrid's order faces -y against normals of +y, so its triangles are turned here.
        glm::vec3 face = glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
        glm::vec3 normal = data.normals[a] + data.normals[b] + data.normals[c];
        if (glm::dot(face, normal) < 0.0f)
            std::swap(data.indices[t + 1], data.indices[t + 2]);
    }
}

/// Quads of a (columns + 1) x (rows + 1) grid of vertices starting at base.
void AddGrid(MeshData& data, uint32_t base, int columns, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Each row holds columns + 1 vertices. With 2 columns, row 1, column 0 starts at base
            // + 3 and the vertex below it is base + 6.
            uint32_t i = base + uint32_t(r * (columns + 1) + c);
            uint32_t below = i + uint32_t(columns + 1);
            data.indices.insert(data.indices.end(), {i, i + 1, below, i + 1, below + 1, below});
        }
}

} // namespace

namespace PrimitiveMesh {

MeshData Plane(glm::vec2 size, int cells) {
    cells = std::max(cells, 1);
    MeshData data;
    for (int r = 0; r <= cells; ++r)
        for (int c = 0; c <= cells; ++c) {
            glm::vec2 t{float(c) / float(cells), float(r) / float(cells)};
            data.positions.push_back({(t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y});
            data.normals.push_back({0.0f, 1.0f, 0.0f});
            data.uvs.push_back(t);
        }
    AddGrid(data, 0, cells, cells);
    OrientOutward(data);
    data.Fill(glm::vec4(1.0f));
    return data;
}

MeshData Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData data;
    for (int r = 0; r <= rings; ++r) {
        float polar = glm::pi<float>() * float(r) / float(rings);
        // Runs to segments inclusive, so the last vertex of a ring repeats the first position with
        // u = 1. Sharing one vertex would squeeze the whole texture backwards into the last
        // column.
        for (int s = 0; s <= segments; ++s) {
            float around = glm::two_pi<float>() * float(s) / float(segments);
            glm::vec3 normal{std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)};
            data.positions.push_back(normal * radius);
            data.normals.push_back(normal);
            data.uvs.push_back({float(s) / float(segments), 1.0f - float(r) / float(rings)});
        }
    }
    AddGrid(data, 0, segments, rings);
    // The poles' slivers have no area; drop them.
    std::vector<uint32_t> kept;
    for (size_t t = 0; t + 2 < data.indices.size(); t += 3) {
        const glm::vec3& a = data.positions[data.indices[t]];
        const glm::vec3& b = data.positions[data.indices[t + 1]];
        const glm::vec3& c = data.positions[data.indices[t + 2]];
        // The cross product's length is twice the area and grows with the radius squared, so the
        // limit does too and the test does not depend on the sphere's size.
        if (glm::length(glm::cross(b - a, c - a)) > 1e-9f * radius * radius)
            kept.insert(kept.end(), {data.indices[t], data.indices[t + 1], data.indices[t + 2]});
    }
    data.indices = std::move(kept);
    OrientOutward(data);
    data.Fill(glm::vec4(1.0f));
    return data;
}

MeshData RoundedBox(glm::vec3 size, float round, int roundSteps) {
    // The small minimum keeps the uv division by half below from dividing by zero on a flat box.
    glm::vec3 half = glm::max(size * 0.5f, glm::vec3(1e-6f));
    round = std::clamp(round, 0.0f, std::min({half.x, half.y, half.z}));
    roundSteps = std::max(roundSteps, 1);
    glm::vec3 inner = half - glm::vec3(round);
    // Grid lines across each face: the rounded band gets roundSteps lines, the flat middle none.
    auto lines = [&](float extent, float flat) {
        // With extent 1, flat 0.6 and 2 steps, the lines are -1, -0.8, -0.6, 0.6, 0.8, 1. With
        // flat 0, both loops reach 0, and the test against the last line keeps the second one out.
        std::vector<float> at;
        for (int i = 0; i <= roundSteps; ++i)
            at.push_back(-extent + (extent - flat) * float(i) / float(roundSteps));
        for (int i = roundSteps; i >= 0; --i) {
            float value = flat + (extent - flat) * float(roundSteps - i) / float(roundSteps);
            if (value > at.back() + 1e-7f)
                at.push_back(value);
        }
        return at;
    };
    MeshData data;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<float> us = lines(half[u], inner[u]);
            std::vector<float> vs = lines(half[v], inner[v]);
            auto base = uint32_t(data.positions.size());
            for (float b : vs)
                for (float a : us) {
                    glm::vec3 p(0.0f);
                    p[axis] = half[axis] * side;
                    p[u] = a;
                    p[v] = b;
                    // Clamping to the inner box finds the centre of the rounding, and the point is
                    // pushed out from there by round. For half 1 and round 0.4, (1, 1, 0.6) has
                    // core (0.6, 0.6, 0.6) and lands near (0.883, 0.883, 0.6). Neighbouring faces
                    // compute the same point on a shared edge, so rounded edges close.
                    glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 out = p - core;
                    glm::vec3 normal(0.0f);
                    normal[axis] = side;
                    // Without rounding the point is its own core and has no outward direction, so
                    // the face's axis stays as the normal and edges are sharp.
                    if (glm::length(out) > 1e-7f)
                        normal = glm::normalize(out);
                    data.positions.push_back(core + normal * round);
                    data.normals.push_back(normal);
                    data.uvs.push_back({(a / half[u]) * 0.5f + 0.5f, (b / half[v]) * 0.5f + 0.5f});
                }
            AddGrid(data, base, int(us.size()) - 1, int(vs.size()) - 1);
        }
    OrientOutward(data);
    data.Fill(glm::vec4(1.0f));
    return data;
}

MeshData Torus(float radius, float tube, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    MeshData data;
    for (int s = 0; s <= sides; ++s) {
        float turn = glm::two_pi<float>() * float(s) / float(sides);
        for (int g = 0; g <= segments; ++g) {
            float around = glm::two_pi<float>() * float(g) / float(segments);
            glm::vec3 spoke{std::cos(around), 0.0f, std::sin(around)};
            glm::vec3 normal = spoke * std::cos(turn) + glm::vec3(0.0f, std::sin(turn), 0.0f);
            // radius reaches the middle of the tube: with radius 1 and tube 0.25, the ring spans
            // 0.75 to 1.25 from the centre.
            data.positions.push_back(spoke * radius + normal * tube);
            data.normals.push_back(normal);
            data.uvs.push_back({float(g) / float(segments), float(s) / float(sides)});
        }
    }
    AddGrid(data, 0, segments, sides);
    OrientOutward(data);
    data.Fill(glm::vec4(1.0f));
    return data;
}

} // namespace PrimitiveMesh
