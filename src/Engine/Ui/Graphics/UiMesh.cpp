/*
 * Collects a graphic's quads for the renderer. Rectangles and triangles all end in the AddQuad
 * that takes a colour per corner, which puts them at depth 0 and stamps them with the texture set
 * at that moment, so SetTexture has to come before the quads it is meant for.
 */
#include "Engine/Ui/Graphics/UiMesh.h"

void UiMesh::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs,
                     const std::array<Color, 4>& colors) {
    Quad quad;
    for (size_t i = 0; i < 4; ++i) {
        quad.corners[i] = Vector3(corners[i], 0.0f);
        quad.uvs[i] = uvs[i];
        quad.colors[i] = colors[i];
    }
    quad.texture = _texture;
    _quads.push_back(quad);
}

void UiMesh::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, Color color) {
    AddQuad(corners, uvs, {color, color, color, color});
}

void UiMesh::AddRect(const Rect& rect, const Rect& uvRect, Color color) {
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
    float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.width, v1 = uvRect.y + uvRect.height;
    AddQuad({Vector2(x0, y0), Vector2(x1, y0), Vector2(x1, y1), Vector2(x0, y1)},
            {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)}, color);
}

void UiMesh::AddTriangle(const std::array<Vector2, 3>& corners, const std::array<Vector2, 3>& uvs, Color color) {
    AddQuad({corners[0], corners[1], corners[2], corners[2]}, {uvs[0], uvs[1], uvs[2], uvs[2]}, color);
}

// Changes the stored colours themselves, so calls build up: tinting twice by 0.5 leaves a quarter.
void UiMesh::Tint(Color tint) {
    for (Quad& quad : _quads)
        for (Color& color : quad.colors)
            color = color * tint;
}
