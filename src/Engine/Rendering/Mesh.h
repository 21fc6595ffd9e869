#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Rendering/MeshData.h"

#include <string>

/// A drawable mesh asset: vertex and index lists that stay readable on the CPU and may be rebuilt or edited at run
/// time. The renderer uploads it on first use and again whenever its version changes. Content gives one for each
/// model recipe (content/models/*.model.json), built once and named after the file ("models/Apple", "Apple").
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = {});

    const MeshData& Data() const { return _data; }
    /// Replaces everything; the data must be consistent (attribute lists empty or as long as the positions).
    void SetData(MeshData data);
    void SetPositions(std::vector<glm::vec3> positions);
    void SetNormals(std::vector<glm::vec3> normals);
    /// RGBA 0..1 in gamma space.
    void SetColors(std::vector<glm::vec4> colors);
    void SetUvs(std::vector<glm::vec2> uvs);
    /// Three to a triangle.
    void SetIndices(std::vector<std::uint32_t> indices);
    /// Smooth normals from the current triangles.
    void RecomputeNormals();

    /// In the mesh's own space; follows every change.
    const MeshBounds& Bounds() const { return _bounds; }
    size_t TriangleCount() const { return _data.TriangleCount(); }
    /// Grows with every change, so that a cached upload knows it is stale.
    uint64_t Version() const { return _version; }

private:
    void Changed();

    MeshData _data;
    MeshBounds _bounds;
    uint64_t _version = 1;
};
