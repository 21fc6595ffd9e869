/*
 * Expands the indexed triangles into separate ones, copying shared vertices. Indices are used
 * unchecked, so they must come from AddVertex calls since the last Clear.
 */
#include "Framework/UI/ShapeMesh.h"

#include "Engine/Ui/Graphics/UiMesh.h"

namespace ZorvTools::UI {

void ShapeMesh::WriteTo(UiMesh& mesh) const {
    for (const auto& [a, b, c] : _triangles) {
        const Vertex& va = _vertices[a];
        const Vertex& vb = _vertices[b];
        const Vertex& vc = _vertices[c];
        mesh.AddTriangle({va.position, vb.position, vc.position}, {va.uv, vb.uv, vc.uv}, Color::White);
    }
}

} // namespace ZorvTools::UI
