#pragma once

#include "Engine/Math/Rect.h"

namespace Quib::Extensions {

/// The rectangle scaled about pivotPoint: its corner moves away from the pivot by scale, and its size grows by it.
inline Rect ScaleSizeBy(const Rect& rectangle, float scale, const Vector2& pivotPoint) {
    const Vector2 corner = pivotPoint + (rectangle.Position() - pivotPoint) * scale;
    return {corner.x, corner.y, rectangle.width * scale, rectangle.height * scale};
}
/// The rectangle scaled about its centre.
inline Rect ScaleSizeBy(const Rect& rectangle, float scale) {
    return ScaleSizeBy(rectangle, scale, rectangle.Center());
}

} // namespace Quib::Extensions
