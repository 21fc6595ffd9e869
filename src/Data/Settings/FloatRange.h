#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Vector.h"

/// A designer pair of numbers, written as {"x": ..., "y": ...}.
struct FloatRange {
    float x = 0;
    float y = 0;

    Vector2 Value() const { return {x, y}; }

    static void Describe(Fields<FloatRange>& fields) {
        fields.Remote("x", &FloatRange::x);
        fields.Remote("y", &FloatRange::y);
    }
};
