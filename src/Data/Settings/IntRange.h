#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Vector.h"

#include <cstdint>

/// A designer pair of whole numbers, written as {"x": ..., "y": ...}; whether y can be drawn is the setting's rule.
struct IntRange {
    int32_t x = 0;
    int32_t y = 0;

    Vector2Int Value() const { return {x, y}; }

    static void Describe(Fields<IntRange>& fields) {
        fields.Remote("x", &IntRange::x);
        fields.Remote("y", &IntRange::y);
    }
};
