#pragma once

#include "Engine/Math/Vector.h"

#include <array>
#include <vector>

class UiMesh;

namespace ZorvTools::UI {

/// An indexed triangle mesh in a graphic's own space, as the procedural images build it before it becomes quads.
class ShapeMesh {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv; ///< absolute texture coordinate
    };

    void Clear() {
        _vertices.clear();
        _triangles.clear();
    }
    /// Returns the new vertex's index: the number of vertices held before it.
    int AddVertex(Vector2 position, Vector2 uv) {
        _vertices.push_back({position, uv});
        return static_cast<int>(_vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { _triangles.push_back({a, b, c}); }

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::array<int, 3>>& Triangles() const { return _triangles; }

    /// Adds every triangle to mesh in white, for the graphic to tint.
    void WriteTo(UiMesh& mesh) const;

private:
    std::vector<Vertex> _vertices;
    std::vector<std::array<int, 3>> _triangles;
};

} // namespace ZorvTools::UI
