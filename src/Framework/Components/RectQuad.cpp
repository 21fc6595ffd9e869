/*
 * Builds two triangles that share the diagonal from bottom left to top right. Normals are
 * recomputed last because they depend on the positions and indices.
 */
#include "Framework/Components/RectQuad.h"

namespace ZorvTools {

void FillRectQuad(Mesh& mesh, Vector2 size) {
    Vector2 half = size * 0.5f;
    MeshData data;
    data.positions = {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
    data.indices = {0, 1, 2, 2, 3, 0};
    data.colors.assign(4, glm::vec4(1));
    data.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    mesh.SetData(std::move(data));
    mesh.RecomputeNormals();
}

} // namespace ZorvTools
