/*
 * Builds the kite outline on top of the base plane, with the world corners computed before their
 * projection to the screen.
 */
#include "Input/Areas/DragBowArea.h"

#include <array>

REGISTER_COMPONENT(DragBowArea, DragArea);

void DragBowArea::Describe(Fields<DragBowArea>& fields) {
    fields.Add("_top", &DragBowArea::_top);
    fields.Add("_bottom", &DragBowArea::_bottom);
    fields.Add("_sides", &DragBowArea::_sides);
}

void DragBowArea::Recalculate() {
    DragArea::Recalculate();
    // The values are signed coordinates: by default the bottom corner is (0, -2, 0).
    const std::array<Vector3, 4> corners{Vector3(-_sides, 0, 0), Vector3(0, _top, 0), Vector3(_sides, 0, 0),
                                         Vector3(0, _bottom, 0)};
    CalculateWorldBounds(corners);
    CalculateScreenBounds();
}
