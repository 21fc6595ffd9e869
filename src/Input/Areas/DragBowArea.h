#pragma once

#include "Input/Areas/DragArea.h"

/// A kite in the area's own x-y plane: left and right at the sides, a short top and a long bottom, for pulling a
/// slingshot back.
class DragBowArea : public DragArea {
public:
    static void Describe(Fields<DragBowArea>& fields);

    /// Outline: left, top, right, bottom.
    void Recalculate() override;

private:
    float _top = 1;
    float _bottom = -2;
    float _sides = 1;
};
