/*
 * Draws a rectangle as nine patches whose corner sizes come from the radii. The setters store
 * values of at least 0 and mark the image dirty only when the change can be seen in the current
 * linked or unlinked state. BuildShape reads the radii through GetRadius, so that method alone
 * decides which stored value a corner uses.
 */
#include "Framework/UI/RoundedRectImage.h"

#include "Engine/Math/Scalar.h"

#include <algorithm>

namespace ZorvTools::UI {

REGISTER_COMPONENT(RoundedRectImage, BaseSpriteImage);

void RoundedRectImage::Describe(Fields<RoundedRectImage>& fields) {
    fields.Add("_isCornersLinked", &RoundedRectImage::_isCornersLinked);
    fields.Add("_radius", &RoundedRectImage::_radius);
    fields.Add("_leftBottomRadius", &RoundedRectImage::_leftBottomRadius);
    fields.Add("_leftTopRadius", &RoundedRectImage::_leftTopRadius);
    fields.Add("_rigthTopRadius", &RoundedRectImage::_rigthTopRadius);
    fields.Add("_rightBottomRadius", &RoundedRectImage::_rightBottomRadius);
}

void RoundedRectImage::SetIsCornersLinked(bool linked) {
    if (linked == _isCornersLinked)
        return;
    _isCornersLinked = linked;
    SetDirty();
}

void RoundedRectImage::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == _radius)
        return;
    _radius = radius;
    // While the corners are unlinked BuildShape does not use _radius, so the value is only stored;
    // linking them later marks the image dirty and brings it in.
    if (_isCornersLinked)
        SetDirty();
}

// Shared by the four corner setters, with field being the member to change. While linked the value
// is kept without a rebuild, as GetRadius then ignores it.
void RoundedRectImage::SetCorner(float& field, float radius) {
    radius = std::max(radius, 0.0f);
    if (radius == field)
        return;
    field = radius;
    if (!_isCornersLinked)
        SetDirty();
}

float RoundedRectImage::GetRadius(int index) const {
    if (_isCornersLinked)
        return _radius;
    switch (index) {
    case 0:
        return _leftBottomRadius;
    case 1:
        return _rightBottomRadius;
    case 2:
        return _rigthTopRadius;
    case 3:
        return _leftTopRadius;
    default:
        return _radius;
    }
}

void RoundedRectImage::BuildShape(ShapeMesh& shape) {
    const Rect e = Frame().GetRect();
    const float X = e.x, Y = e.y, W = e.width, H = e.height;
    const float Rx = X + W, Ty = Y + H;
    // Limiting each corner to half of both sides keeps neighbours from overlapping: in a 200 by
    // 100 frame a radius of 80 becomes 50.
    auto corner = [&](int index) { return std::min({W * 0.5f, H * 0.5f, GetRadius(index)}); };
    const float a = corner(0), b = corner(1), c = corner(2), d = corner(3);
    shape.Clear();
    const Vector4 outer = GetOuterUvRect(false);
    auto add = [&](float x, float y, float u, float v) {
        shape.AddVertex({x, y}, GetSprite() ? GetAbsoluteUvFromRelated(outer, u, v) : Vector2(u, v));
    };
    // Four vertices per corner, in the order left-bottom 0-3, right-bottom 4-7, right-top 8-11,
    // left-top 12-15. The table below relies on these positions, so the order of the calls must
    // not change. Inner vertices sit at 0.5, 0.5, so each corner shows a quarter of the sprite and
    // the centre its middle point.
    add(X, Y, 0, 0);
    add(X, Y + a, 0, 0.5f);
    add(X + a, Y + a, 0.5f, 0.5f);
    add(X + a, Y, 0.5f, 0);
    add(Rx - b, Y, 0.5f, 0);
    add(Rx - b, Y + b, 0.5f, 0.5f);
    add(Rx, Y + b, 1, 0.5f);
    add(Rx, Y, 1, 0);
    add(Rx - c, Ty - c, 0.5f, 0.5f);
    add(Rx - c, Ty, 0.5f, 1);
    add(Rx, Ty, 1, 1);
    add(Rx, Ty - c, 1, 0.5f);
    add(X, Ty - d, 0, 0.5f);
    add(X, Ty, 0, 1);
    add(X + d, Ty, 0.5f, 1);
    add(X + d, Ty - d, 0.5f, 0.5f);
    // Two triangles per patch, going round from the left-bottom corner through edges and corners
    // to the left edge; the last pair, 2-15-5 and 8-5-15, fills the centre.
    static constexpr int triangles[18][3] = {
        {0, 1, 3},    {2, 3, 1},    {3, 2, 4},   {5, 4, 2},   {7, 4, 6},  {5, 6, 4},
        {6, 5, 8},    {11, 6, 8},   {10, 11, 9}, {8, 9, 11},  {9, 8, 14}, {15, 14, 8},
        {13, 14, 12}, {15, 12, 14}, {1, 12, 2},  {15, 2, 12}, {2, 15, 5}, {8, 5, 15},
    };
    for (const auto& t : triangles)
        shape.AddTriangle(t[0], t[1], t[2]);
}

} // namespace ZorvTools::UI
