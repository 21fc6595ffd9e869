#pragma once

#include "Engine/Math/Vector.h"

/// Where content sits in a rectangle: one of nine places.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle: x 0 at the left, y 0 at the bottom.
inline Vector2 AlignmentFraction(Alignment alignment) {
    int index = int(alignment);
    return {float(index % 3) * 0.5f, 1.0f - float(index / 3) * 0.5f};
}
