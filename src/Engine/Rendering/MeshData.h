#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

/// An axis-aligned box in a mesh's own space; empty when min exceeds max.
struct MeshBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{-1.0f};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return IsEmpty() ? glm::vec3(0.0f) : max - min; }
};

/// The smallest box around both; an empty one adds nothing.
MeshBounds Union(const MeshBounds& a, const MeshBounds& b);

/// A flat rectangle of a mesh's solid, opaque surface: from wherever it is seen, what lies wholly behind it is
/// hidden, so the renderer may leave that out. cross(edgeA, edgeB) points out of the surface.
struct MeshOccluder {
    glm::vec3 corner{0.0f};
    glm::vec3 edgeA{0.0f}; ///< from the corner along one side
    glm::vec3 edgeB{0.0f}; ///< from the corner along the other
};

/// Vertex and index lists of one drawable mesh, built on the CPU and handed to the renderer.
/// Every attribute list is either empty or as long as `positions`. A triangle's corners a, b, c are wound so that
/// cross(b - a, c - a) points out of the surface (clockwise seen from outside in our left-handed space).
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; ///< unit length
    std::vector<glm::vec4> colors; ///< RGBA 0..1 as written in content (sRGB), multiplied by the main texture
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices; ///< three to a triangle
    std::vector<MeshOccluder> occluders; ///< moved and added along with the vertices

    std::size_t VertexCount() const { return positions.size(); }
    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool IsEmpty() const { return indices.empty(); }

    /// Box around every vertex; empty for a mesh without vertices.
    MeshBounds Bounds() const;

    /// True when every attribute list is empty or matches the vertex count and every index names a vertex.
    bool IsConsistent() const;

    /// Adds another mesh's vertices and triangles; an attribute that only one side has is filled with defaults
    /// (normal +y, white, uv 0) on the other.
    void Append(const MeshData& other);

    /// Moves every vertex by `matrix`; normals follow its inverse transpose, and a mirroring matrix flips the
    /// winding so that faces stay outward.
    void Transform(const glm::mat4& matrix);

    /// Replaces the normals by smooth ones: each vertex gets the angle-weighted average of the faces around its
    /// position, so vertices that share a position (seams, poles) shade as one.
    void RecomputeNormals();

    /// Sets every vertex to one colour.
    void Fill(const glm::vec4& color);
};
