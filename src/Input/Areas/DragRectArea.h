#pragma once

#include "Input/Areas/DragArea.h"

/// A rectangle of the designer's size in the area's own y-z plane; set its plane direction to (1, 0, 0) to drag on
/// that rectangle.
class DragRectArea : public DragArea {
public:
    static void Describe(Fields<DragRectArea>& fields);

    /// Outline, as (x, y, z) in the area's space with half sizes hx and hy: (0, -hx, hy), (0, -hx, -hy),
    /// (0, hx, -hy), (0, hx, hy).
    void Recalculate() override;

private:
    Vector2 _size{0};
};
