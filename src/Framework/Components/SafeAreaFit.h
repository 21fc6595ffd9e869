#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"

namespace ZorvTools {

/// The interface's anchors on a canvas: minimum and maximum corners, each 0..1 of the canvas.
struct SafeAreaAnchors {
    Vector2 min{0};
    Vector2 max{1};
};

/// The area of the screen the interface fits into: the safe area (pixels from the bottom left), given back
/// negateSafeZoneBy pixels on the left (x), top (y), right (z) and bottom (w) but never beyond the screen. A safe
/// area as large as the screen is used unchanged.
Rect FitSafeArea(Rect safeArea, Vector2 screenSize, Vector4 negateSafeZoneBy);
/// The anchors that place area on a canvas of canvasPixelSize.
SafeAreaAnchors AnchorsFor(Rect area, Vector2 canvasPixelSize);

} // namespace ZorvTools
