/*
 * Combines, moves and shades the vertex lists that make up a mesh. Append and Transform keep
 * attributes, indices and occluders in step with the positions, and Transform also keeps faces
 * pointing outward. RecomputeNormals works from positions and indices alone, grouping vertices by
 * a fine grid so that seams shade smoothly. Attribute lists must be empty or full length before
 * these operations; IsConsistent tests that, but none of them calls it.
 */
#include "Engine/Rendering/MeshData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr float WeldCell = 1e-5f; // vertices closer than this share a smooth normal

template <typename T>
void PadTo(std::vector<T>& list, std::size_t count, const T& value) {
    list.resize(count, value);
}

// Joins one attribute list. With 4 vertices that have no colours and 3 that do, the result is 4
// fallbacks followed by the 3 given. When both sides lack the attribute it stays absent.
template <typename T>
void AppendAttribute(std::vector<T>& mine, const std::vector<T>& theirs, std::size_t myCount, std::size_t theirCount,
                     const T& fallback) {
    if (mine.empty() && theirs.empty())
        return;
    PadTo(mine, myCount, fallback);
    if (theirs.empty())
        mine.resize(myCount + theirCount, fallback);
    else
        mine.insert(mine.end(), theirs.begin(), theirs.end());
}

struct CellKey {
    std::int64_t x, y, z;
    bool operator==(const CellKey&) const = default;
};

struct CellHash {
    std::size_t operator()(const CellKey& key) const {
        // Unsigned arithmetic wraps by definition, so large or negative cells still hash
        // predictably; equal keys give equal hashes, as the map requires.
        std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

// Rounds to whole grid steps, which makes positions comparable exactly: x = 0.000012 lands in cell
// 1, as does x = 0.000009.
CellKey CellOf(const glm::vec3& p) {
    return {static_cast<std::int64_t>(std::llround(p.x / WeldCell)),
            static_cast<std::int64_t>(std::llround(p.y / WeldCell)),
            static_cast<std::int64_t>(std::llround(p.z / WeldCell))};
}

float CornerAngle(const glm::vec3& at, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 u = a - at;
    glm::vec3 v = b - at;
    float lengths = glm::length(u) * glm::length(v);
    if (lengths <= 0.0f)
        return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN and would spoil the whole
    // sum.
    return std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f));
}

} // namespace

MeshBounds Union(const MeshBounds& a, const MeshBounds& b) {
    // An empty box still holds numbers (0 and -1 by default), which would stretch the result if
    // they were merged.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

MeshBounds MeshData::Bounds() const {
    MeshBounds bounds;
    if (positions.empty())
        return bounds;
    // Starts from a real vertex, since the default corners would pull the box toward the origin.
    bounds.min = bounds.max = positions.front();
    for (const glm::vec3& p : positions) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

bool MeshData::IsConsistent() const {
    std::size_t count = positions.size();
    auto fits = [count](std::size_t size) { return size == 0 || size == count; };
    if (!fits(normals.size()) || !fits(colors.size()) || !fits(uvs.size()) || indices.size() % 3 != 0)
        return false;
    return std::all_of(indices.begin(), indices.end(), [count](std::uint32_t i) { return i < count; });
}

void MeshData::Append(const MeshData& other) {
    std::size_t myCount = positions.size();
    std::size_t theirCount = other.positions.size();
    // Taken before the positions grow: with 4 vertices already here, the other mesh's index 2
    // becomes 6.
    auto base = static_cast<std::uint32_t>(myCount);
    AppendAttribute(normals, other.normals, myCount, theirCount, glm::vec3(0.0f, 1.0f, 0.0f));
    AppendAttribute(colors, other.colors, myCount, theirCount, glm::vec4(1.0f));
    AppendAttribute(uvs, other.uvs, myCount, theirCount, glm::vec2(0.0f));
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices)
        indices.push_back(base + i);
    occluders.insert(occluders.end(), other.occluders.begin(), other.occluders.end());
}

void MeshData::Transform(const glm::mat4& matrix) {
    for (glm::vec3& p : positions)
        p = glm::vec3(matrix * glm::vec4(p, 1.0f));
    glm::mat3 linear(matrix);
    for (MeshOccluder& occluder : occluders) {
        occluder.corner = glm::vec3(matrix * glm::vec4(occluder.corner, 1.0f));
        // Edges are directions, so they take the linear part without the translation.
        occluder.edgeA = linear * occluder.edgeA;
        occluder.edgeB = linear * occluder.edgeB;
        // A mirror turns the edges' cross product inward, as it turns the triangles' winding.
        if (glm::determinant(linear) < 0.0f)
            std::swap(occluder.edgeA, occluder.edgeB);
    }
    float determinant = glm::determinant(linear);
    // A flattening matrix has no inverse; the normals then stay as they were.
    if (std::abs(determinant) > 1e-20f) {
        // Under a scale of (2, 1, 1) the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0), still
        // perpendicular to the stretched surface.
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        for (glm::vec3& n : normals) {
            glm::vec3 moved = normalMatrix * n;
            float length = glm::length(moved);
            n = length > 0.0f ? moved / length : n;
        }
    }
    if (determinant < 0.0f)
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::RecomputeNormals() {
    std::size_t count = positions.size();
    std::unordered_map<CellKey, std::uint32_t, CellHash> groupOfCell;
    std::vector<std::uint32_t> group(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The map's size before insertion serves as the next group number, so groups count up from
        // 0 and can index `sums` directly.
        auto [it, added] =
            groupOfCell.try_emplace(CellOf(positions[i]), static_cast<std::uint32_t>(groupOfCell.size()));
        group[i] = it->second;
    }
    std::vector<glm::vec3> sums(groupOfCell.size(), glm::vec3(0.0f));
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        const glm::vec3& a = positions[corner[0]];
        const glm::vec3& b = positions[corner[1]];
        const glm::vec3& c = positions[corner[2]];
        glm::vec3 face = glm::cross(b - a, c - a);
        float length = glm::length(face);
        // A triangle without area has no direction, and dividing by its length would give NaN.
        if (length <= 0.0f)
            continue;
        face /= length;
        // The first argument is the corner being measured. Weighting by angle makes a square face
        // count 90 degrees at a corner whether one triangle or two meet there, so the split does
        // not tilt the normal.
        sums[group[corner[0]]] += face * CornerAngle(a, b, c);
        sums[group[corner[1]]] += face * CornerAngle(b, c, a);
        sums[group[corner[2]]] += face * CornerAngle(c, a, b);
    }
    // Vertices that no triangle touches, or whose faces cancel out, keep this +y default.
    normals.assign(count, glm::vec3(0.0f, 1.0f, 0.0f));
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec3 sum = sums[group[i]];
        float length = glm::length(sum);
        if (length > 0.0f)
            normals[i] = sum / length;
    }
}

void MeshData::Fill(const glm::vec4& color) {
    colors.assign(positions.size(), color);
}
