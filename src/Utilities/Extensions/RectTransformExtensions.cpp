#include "Utilities/Extensions/RectTransformExtensions.h"

namespace Quib::Extensions {

namespace {

/// Moves the lower (left or bottom) edge along axis to offset from the anchors, keeping the other edge.
void SetLowerOffset(UiRect& rect, int axis, float offset) {
    Vector2 size = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    const float current = position[axis] - size[axis] * rect.Pivot()[axis];
    const float change = offset - current;
    size[axis] -= change;
    position[axis] += change * (1.0f - rect.Pivot()[axis]);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

/// Moves the upper (right or top) edge along axis to offset from the anchors, keeping the other edge.
void SetUpperOffset(UiRect& rect, int axis, float offset) {
    Vector2 size = rect.SizeDelta();
    Vector2 position = rect.AnchoredPosition();
    const float current = position[axis] + size[axis] * (1.0f - rect.Pivot()[axis]);
    const float change = offset - current;
    size[axis] += change;
    position[axis] += change * rect.Pivot()[axis];
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

} // namespace

void SetLeftOffset(UiRect& rect, float left) {
    SetLowerOffset(rect, 0, left);
}

void SetRightOffset(UiRect& rect, float right) {
    SetUpperOffset(rect, 0, -right);
}

void SetTopOffset(UiRect& rect, float top) {
    SetUpperOffset(rect, 1, -top);
}

void SetBottomOffset(UiRect& rect, float bottom) {
    SetLowerOffset(rect, 1, bottom);
}

Rect GetWorldCoordinates(const UiRect* uiElement) {
    if (!uiElement)
        return {};
    const std::array<Vector3, 4> corners = uiElement->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

} // namespace Quib::Extensions
