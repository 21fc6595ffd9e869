#include "Engine/Rendering/QuadBatch.h"

void QuadBatch::AddRect(Vector4 rect, Color color, Ref<Texture> texture, std::optional<Vector4> clip, Vector4 uvRect,
                        float z) {
    Quad quad;
    float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.z, y1 = rect.y + rect.w;
    quad.corners = {Vector3(x0, y0, z), Vector3(x1, y0, z), Vector3(x1, y1, z), Vector3(x0, y1, z)};
    float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.z, v1 = uvRect.y + uvRect.w;
    quad.uvs = {Vector2(u0, v0), Vector2(u1, v0), Vector2(u1, v1), Vector2(u0, v1)};
    quad.colors = {color, color, color, color};
    quad.texture = texture;
    quad.clip = clip;
    _quads.push_back(quad);
}
