/*
 * Draws a frame of shade around a rectangular hole. The setters store raw values and mark the
 * image dirty; BuildShape later blends the hole between the element's rectangle and the focused
 * one, lays out twenty vertices and joins them side by side. The hole itself stays open because no
 * triangle covers it.
 */
#include "Framework/UI/RectHoleImage.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Tween/Tweens.h"

#include <algorithm>

namespace ZorvTools::UI {

REGISTER_COMPONENT(RectHoleImage, BaseSpriteImage);

void RectHoleImage::Describe(Fields<RectHoleImage>& fields) {
    fields.Add("_rect", &RectHoleImage::_rect);
    fields.Add("_margin", &RectHoleImage::_margin);
    fields.Add("_padding", &RectHoleImage::_padding);
    fields.Add("_rectLerp", &RectHoleImage::_rectLerp);
}

void RectHoleImage::SetFocusedRect(const Rect& rect) {
    _rect = {rect.x, rect.y, rect.width, rect.height};
    SetDirty();
}

void RectHoleImage::SetFocusedRectCenter(Vector2 center) {
    // Uses the stored size, so set the size first: a later SetFocusedRectSize keeps x and y and
    // therefore moves the centre.
    _rect.x = center.x - _rect.z * 0.5f;
    _rect.y = center.y - _rect.w * 0.5f;
    SetDirty();
}

void RectHoleImage::SetFocusedRectSize(Vector2 size) {
    _rect.z = size.x;
    _rect.w = size.y;
    SetDirty();
}

void RectHoleImage::SetMargin(float margin) {
    _margin = margin;
    SetDirty();
}

void RectHoleImage::SetPadding(float padding) {
    _padding = padding;
    SetDirty();
}

void RectHoleImage::SetRectLerp(float lerp) {
    _rectLerp = lerp;
    SetDirty();
}

Rect RectHoleImage::PaddingRect() const {
    return {_rect.x + _padding, _rect.y + _padding, _rect.z - 2.0f * _padding, _rect.w - 2.0f * _padding};
}

Rect RectHoleImage::MarnigRect() const {
    return {_rect.x - _margin, _rect.y - _margin, _rect.z + 2.0f * _margin, _rect.w + 2.0f * _margin};
}

Tween RectHoleImage::DoLerpRect(float value, float duration) {
    return Tweens::To([this] { return _rectLerp; }, [this](float lerp) { SetRectLerp(lerp); }, value, duration)
        .SetTarget(this);
}

void RectHoleImage::BuildShape(ShapeMesh& shape) {
    const Rect e = Frame().GetRect();
    const float t = Clamp01(_rectLerp);
    // With the element's x at -400, the focused x at 100 and t = 0.25, the hole starts at -275.
    const float hx = e.x + (_rect.x - e.x) * t;
    const float hy = e.y + (_rect.y - e.y) * t;
    const float hw = e.width + (_rect.z - e.width) * t;
    const float hh = e.height + (_rect.w - e.height) * t;
    const float m = _margin;
    // Capped at half the hole so the inner corners meet instead of crossing: a 60 by 40 hole with
    // padding 30 uses 20.
    const float p = std::min({_padding, hw * 0.5f, hh * 0.5f});
    shape.Clear();
    const Vector4 outer = GetOuterUvRect(true);
    auto add = [&](float x, float y, float u, float v) {
        shape.AddVertex({x, y}, GetAbsoluteUvFromRelated(outer, u, v));
    };
    const float X = e.x, Y = e.y, W = e.width, H = e.height;
    // Five vertices per corner, in the order 0-4, 5-9, 10-14, 15-19: the element's corner, the
    // band's outer corner, its inner corner, then two points on the band's outer edge. Inner
    // corners sample the sprite's middle, the others its border. The index table below relies on
    // this order.
    add(X, Y, 0, 0);
    add(hx - m, hy - m, 0, 0);
    add(hx + p, hy + p, 0.5f, 0.5f);
    add(hx + p, hy - m, 0.5f, 0);
    add(hx - m, hy + p, 0, 0.5f);
    add(X, Y + H, 0, 1);
    add(hx - m, hy + hh + m, 0, 1);
    add(hx + p, hy + hh - p, 0.5f, 0.5f);
    add(hx - m, hy + hh - p, 0, 0.5f);
    add(hx + p, hy + hh + m, 0.5f, 1);
    add(X + W, Y + H, 1, 1);
    add(hx + hw + m, hy + hh + m, 1, 1);
    add(hx + hw - p, hy + hh - p, 0.5f, 0.5f);
    add(hx + hw - p, hy + hh + m, 0.5f, 1);
    add(hx + hw + m, hy + hh - p, 1, 0.5f);
    add(X + W, Y, 1, 0);
    add(hx + hw + m, hy - m, 1, 0);
    add(hx + hw - p, hy + p, 0.5f, 0.5f);
    add(hx + hw - p, hy - m, 0.5f, 0);
    add(hx + hw + m, hy + p, 1, 0.5f);

    using Group = std::array<int, 4>;
    // Each entry pairs two neighbouring corners. The fourth index picks the edge point facing that
    // side, such as 3 and 18, which both lie at hy - m.
    const std::array<std::pair<Group, Group>, 4> sides{{
        {{0, 1, 2, 3}, {15, 16, 17, 18}},
        {{15, 16, 17, 19}, {10, 11, 12, 14}},
        {{10, 11, 12, 13}, {5, 6, 7, 9}},
        {{5, 6, 7, 8}, {0, 1, 2, 4}},
    }};
    for (const auto& [a, b] : sides) {
        // Two triangles fill from the element's edge to the band, two cover half of each band
        // corner, and two form the straight band between them. The adjoining side fills the other
        // corner halves.
        shape.AddTriangle(a[0], b[1], a[1]);
        shape.AddTriangle(b[1], a[0], b[0]);
        shape.AddTriangle(a[1], a[3], a[2]);
        shape.AddTriangle(b[1], b[2], b[3]);
        shape.AddTriangle(a[3], b[2], a[2]);
        shape.AddTriangle(b[2], a[3], b[3]);
    }
}

} // namespace ZorvTools::UI
