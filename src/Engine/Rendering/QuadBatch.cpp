#include "Engine/Rendering/QuadBatch.h"

#include <cmath>

namespace {

/// How far off a corner may lie and still count as on the rectangle's edge, in the area's units.
constexpr float CornerSlack = 1e-3f;

/// Whether four points, carried by toArea, are the corners of an upright rectangle holding area.
bool UprightAround(const std::array<Vector3, 4>& corners, const Matrix4& toArea, Vector4 area) {
    std::array<Vector2, 4> moved;
    for (size_t i = 0; i < corners.size(); ++i)
        moved[i] = Vector2(toArea * Vector4(corners[i], 1.0f));
    Vector2 low = glm::min(glm::min(moved[0], moved[1]), glm::min(moved[2], moved[3]));
    Vector2 high = glm::max(glm::max(moved[0], moved[1]), glm::max(moved[2], moved[3]));
    for (Vector2 point : moved)
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(point[axis] - low[axis]) > CornerSlack && std::abs(point[axis] - high[axis]) > CornerSlack)
                return false;
    // Neighbouring corners share an edge, so a rectangle's corners go round it rather than across it.
    for (size_t i = 0; i < moved.size(); ++i) {
        Vector2 step = glm::abs(moved[(i + 1) % moved.size()] - moved[i]);
        if (step.x > CornerSlack && step.y > CornerSlack)
            return false;
    }
    return low.x <= area.x + CornerSlack && low.y <= area.y + CornerSlack && high.x >= area.x + area.z - CornerSlack &&
           high.y >= area.y + area.w - CornerSlack;
}

} // namespace

bool CoversOpaquely(const Quad& quad, const Matrix4& toArea, Vector4 area) {
    for (const Color& color : quad.colors)
        if (color.a < 1.0f)
            return false;
    if (const Texture* texture = quad.texture.Get(); texture && !texture->IsOpaque())
        return false;
    if (quad.clip) {
        Vector4 clip = *quad.clip;
        std::array<Vector3, 4> clipCorners{Vector3(clip.x, clip.y, 0.0f), Vector3(clip.x + clip.z, clip.y, 0.0f),
                                           Vector3(clip.x + clip.z, clip.y + clip.w, 0.0f),
                                           Vector3(clip.x, clip.y + clip.w, 0.0f)};
        if (!UprightAround(clipCorners, toArea, area))
            return false;
    }
    return UprightAround(quad.corners, toArea, area);
}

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
