#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Ui/UiRect.h"

// Setting the edges of interface rectangles, each as its distance from its anchors, and reading where a rectangle
// lies in the world.
namespace Quib::Extensions {

/// The left edge's distance to the right of the anchors; the right edge stays.
void SetLeftOffset(UiRect& rect, float left);
/// The right edge's distance to the left of the anchors; the left edge stays.
void SetRightOffset(UiRect& rect, float right);
/// The top edge's distance below the anchors; the bottom edge stays.
void SetTopOffset(UiRect& rect, float top);
/// The bottom edge's distance above the anchors; the top edge stays.
void SetBottomOffset(UiRect& rect, float bottom);
/// From the world's bottom-left corner of the rectangle to its top-right one; the zero rectangle for nullptr.
Rect GetWorldCoordinates(const UiRect* uiElement);

} // namespace Quib::Extensions
