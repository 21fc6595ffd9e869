/*
 * Computes the safe rectangle in pixels and its anchors as fractions of the canvas, without
 * touching any object.
 */
#include "Framework/Components/SafeAreaFit.h"

#include <algorithm>

namespace ZorvTools {

Rect FitSafeArea(Rect safeArea, Vector2 screenSize, Vector4 negateSafeZoneBy) {
    if (safeArea.width == screenSize.x && safeArea.height == screenSize.y)
        return safeArea;
    // Y grows upwards, so w lowers the bottom edge and y raises the top. On a screen 2000 high
    // with a safe area from 100 to 1900, w = 150 and y = 30 give a bottom of 0, clamped from -50,
    // and a top of 1930.
    float left = std::max(0.0f, safeArea.x - negateSafeZoneBy.x);
    float bottom = std::max(0.0f, safeArea.y - negateSafeZoneBy.w);
    float right = std::min(screenSize.x, safeArea.x + safeArea.width + negateSafeZoneBy.z);
    float top = std::min(screenSize.y, safeArea.y + safeArea.height + negateSafeZoneBy.y);
    return {left, bottom, right - left, top - bottom};
}

SafeAreaAnchors AnchorsFor(Rect area, Vector2 canvasPixelSize) {
    return {Vector2(area.x, area.y) / canvasPixelSize,
            Vector2(area.x + area.width, area.y + area.height) / canvasPixelSize};
}

} // namespace ZorvTools
