/*
 * Builds a bar from up to three upright sections, a left end, a middle and a right end, cut off at
 * the filled width. The setters clamp their input and mark the image dirty only on a real change,
 * and the tween goes through the same setter. BuildShape then turns the stored radius and fill
 * into vertices and triangles.
 */
#include "Framework/UI/RoundedRectFillImage.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>

namespace ZorvTools::UI {

REGISTER_COMPONENT(RoundedRectFillImage, BaseSpriteImage);

void RoundedRectFillImage::Describe(Fields<RoundedRectFillImage>& fields) {
    fields.Add("_radius", &RoundedRectFillImage::_radius);
    fields.Add("_fillAmount", &RoundedRectFillImage::_fillAmount);
}

void RoundedRectFillImage::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == _radius)
        return;
    _radius = radius;
    SetDirty();
}

void RoundedRectFillImage::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == _fillAmount)
        return;
    _fillAmount = amount;
    SetDirty();
}

// The target is clamped too, so the movement uses the whole duration; an end value of 2 would
// reach 1 partway and then stand still.
Tween RoundedRectFillImage::DOFillAmount(float endValue, float duration) {
    return Tweens::To(
        this, [this] { return _fillAmount; }, [this](float amount) { SetFillAmount(amount); }, Clamp01(endValue),
        duration);
}

void RoundedRectFillImage::BuildShape(ShapeMesh& shape) {
    const Rect e = Frame().GetRect();
    const float X = e.x, Y = e.y, W = e.width, H = e.height;
    const float r = std::min({W * 0.5f, H * 0.5f, _radius});
    const float f = X + W * _fillAmount;
    shape.Clear();
    const Vector4 outer = GetOuterUvRect(false);
    auto uv = [&](float u, float v) {
        return GetSprite() ? GetAbsoluteUvFromRelated(outer, u, v) : Vector2(Clamp01(u), Clamp01(v));
    };
    // Adds one section as three stacked bands, split at r from the bottom and r from the top, with
    // two triangles each. A middle section takes the sprite's centre point for all its vertices,
    // so it has one flat colour.
    auto section = [&](float x0, float u0, float x1, float u1, bool middle) {
        auto add = [&](float x, float y, float u, float v) {
            return shape.AddVertex({x, y}, middle ? uv(0.5f, 0.5f) : uv(u, v));
        };
        const int v0 = add(x0, Y, u0, 0);
        const int v1 = add(x0, Y + r, u0, 0.5f);
        const int v2 = add(x1, Y + r, u1, 0.5f);
        const int v3 = add(x1, Y, u1, 0);
        const int v4 = add(x0, Y + H - r, u0, 0.5f);
        const int v5 = add(x0, Y + H, u0, 1);
        const int v6 = add(x1, Y + H, u1, 1);
        const int v7 = add(x1, Y + H - r, u1, 0.5f);
        shape.AddTriangle(v0, v1, v3);
        shape.AddTriangle(v2, v3, v1);
        shape.AddTriangle(v1, v4, v7);
        shape.AddTriangle(v7, v2, v1);
        shape.AddTriangle(v4, v5, v6);
        shape.AddTriangle(v6, v7, v4);
    };

    float leftEnd = X + r;
    float leftU = 0.5f;
    // The fill ends inside the left end, so the texture is cut in proportion. With X 0, W 200, r
    // 40 and a fill of 0.1, f is 20 and leftU is 20 / 40 * 0.5 = 0.25.
    if (leftEnd > f) {
        leftEnd = f;
        leftU = r > 0.0f ? (f - X) / r * 0.5f : 0.0f;
    }
    section(X, 0.0f, leftEnd, leftU, false);
    if (f <= leftEnd)
        return;
    // The middle stops where the right end begins: with the same bar, a fill of 0.5 gives m = 100
    // and ends here, while 0.9 gives m = 160 and goes on.
    const float m = std::min(f, X + W - r);
    section(leftEnd, 0.5f, m, 0.5f, true);
    if (f <= m)
        return;
    float rightEnd = X + W;
    float rightU = 1.0f;
    if (f < X + W) {
        rightEnd = f;
        // Maps the filled part of the right end onto u from 0.5 to 1: f = 180 and m = 160 give (20
        // / 40 + 1) * 0.5 = 0.75.
        rightU = ((f - m) / (X + W - m) + 1.0f) * 0.5f;
    }
    section(m, 0.5f, rightEnd, rightU, false);
}

} // namespace ZorvTools::UI
