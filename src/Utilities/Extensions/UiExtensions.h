#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Ui/Controls/ScrollView.h"
#include "Engine/Ui/UiRect.h"

// Scrolling a scroll view so that an item of its content comes into place. Each brings every canvas's layout up to
// date first, then works in the scroll view's own space.
namespace Quib::Extensions {

/// Moves the content so that the item lands offset from the view's origin, along the axes the view scrolls.
void SnapTo(ScrollView& scroll, const Transform& item, Vector2 offset = Vector2(0.0f));
/// The same along x alone.
void SnapXTo(ScrollView& scroll, const Transform& item, float offset = 0.0f);
/// The same along y alone.
void SnapYTo(ScrollView& scroll, const Transform& item, float offset = 0.0f);

} // namespace Quib::Extensions
