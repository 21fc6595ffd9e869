/*
 * Builds the rectangle outline on top of the base plane, centred on the area's world centre.
 */
#include "Input/Areas/DragRectArea.h"

#include <array>

REGISTER_COMPONENT(DragRectArea, DragArea);

void DragRectArea::Describe(Fields<DragRectArea>& fields) {
    fields.Add("_size", &DragRectArea::_size);
}

void DragRectArea::Recalculate() {
    DragArea::Recalculate();
    // A size of (4, 2) gives corners at y = ±2 and z = ±1.
    const Vector2 half = _size / 2.0f;
    const std::array<Vector3, 4> corners{Vector3(0, -half.x, half.y), Vector3(0, -half.x, -half.y),
                                         Vector3(0, half.x, -half.y), Vector3(0, half.x, half.y)};
    CalculateWorldBounds(corners);
    CalculateScreenBounds();
}
