/*
 * Builds the sun-burst mesh around the local origin. BuildShape walks the rays by angle, adding
 * two tip points per ray and one shared inner-circle point between neighbours. The mode then
 * decides how those same points are joined and, through CircleUv, which part of the sprite the
 * inner points show.
 */
#include "Framework/UI/RaysImage.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZorvTools::UI {

REGISTER_COMPONENT(RaysImage, BaseSpriteImage);
REGISTER_ENUM(RaysImageMode, {"Default", 0}, {"Muddy", 1});

void RaysImage::Describe(Fields<RaysImage>& fields) {
    fields.Add("_raysCount", &RaysImage::_raysCount);
    fields.Add("_rayWidth", &RaysImage::_rayWidth);
    fields.Add("_innerRadius", &RaysImage::_innerRadius);
    fields.Add("_mode", &RaysImage::_mode);
    fields.Add("_fillCenter", &RaysImage::_fillCenter);
}

float RaysImage::GetOuterRadius() const {
    const Rect rect = Frame().GetRect();
    return std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f;
}

Vector2 RaysImage::CircleUv(float cosine, float sine, float radius, float outer) const {
    Vector2 uv;
    // With radius 20 and outer 100, the point at angle 0 gets u = 1 in Muddy, 0.5 with
    // _fillCenter, and otherwise (0.2 + 1) / 2 = 0.6.
    if (_mode == RaysImageMode::Muddy)
        uv = {(cosine + 1.0f) * 0.5f, (sine + 1.0f) * 0.5f};
    else if (_fillCenter)
        uv = {0.5f, 0.5f};
    else
        uv = {(cosine * radius / outer + 1.0f) * 0.5f, (sine * radius / outer + 1.0f) * 0.5f};
    return glm::clamp(uv, Vector2(0.0f), Vector2(1.0f));
}

void RaysImage::BuildShape(ShapeMesh& shape) {
    if (_raysCount <= 1) {
        Log::Warning("Wrong number of rays in object '{}'. It must be greater or equal to 2.", Owner().Name());
        // Written to the field directly, since SetRaysCount would call SetDirty during the build.
        // The corrected count stays, so the next build doesn't warn again.
        _raysCount = 2;
    }
    const int n = _raysCount;
    const float w = _rayWidth;
    const float outer = GetOuterRadius();
    shape.Clear();

    auto circlePoint = [&](float angle, float radius) {
        const float c = std::cos(angle), s = std::sin(angle);
        return shape.AddVertex({c * radius, s * radius}, GetAbsoluteUvFromRelated(CircleUv(c, s, radius, outer)));
    };
    auto tangentPoint = [&](Vector2 d, float offset) {
        const Vector2 uv = glm::clamp((d + Vector2(1.0f)) * 0.5f, Vector2(0.0f), Vector2(1.0f));
        // The second term is perpendicular to the ray: for d = (1, 0) and offset 5 the point is
        // (outer, -5).
        return shape.AddVertex(d * outer + Vector2(d.y, -d.x) * offset, GetAbsoluteUvFromRelated(uv));
    };

    const int center = shape.AddVertex({0.0f, 0.0f}, GetAbsoluteUvFromRelated(Vector2(0.5f, 0.5f)));
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    // Half the angle between rays. With 6 rays it is 30 degrees, so the inner points lie at -30,
    // 30, 90 and so on, midway between the rays.
    const float half = twoPi / static_cast<float>(2 * n);
    const int first = circlePoint(-half, _innerRadius);
    int previous = first;
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(n) * twoPi;
        const Vector2 d(std::cos(angle), std::sin(angle));
        const int t1 = tangentPoint(d, w * 0.5f);
        const int t2 = tangentPoint(d, -w * 0.5f);
        // The last ray ends on the first inner point, closing the ring without a duplicate vertex.
        const int next = i == n - 1 ? first : circlePoint(angle + half, _innerRadius);
        if (_mode == RaysImageMode::Default) {
            shape.AddTriangle(center, previous, next);
            shape.AddTriangle(previous, t1, t2);
            shape.AddTriangle(previous, t2, next);
        } else {
            shape.AddTriangle(center, previous, t1);
            shape.AddTriangle(center, t1, t2);
            shape.AddTriangle(center, t2, next);
        }
        previous = next;
    }
}

} // namespace ZorvTools::UI
