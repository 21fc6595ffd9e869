#pragma once

#include "Engine/Ui/UiGroup.h"

/// Shows or hides a whole group of the interface after a delay, growing or shrinking it unless onlyAlpha.
namespace UiAnimationExtensions {

static constexpr float ShowScaleTime = 0.2f; ///< seconds

/// delay and time in seconds; the wait and the animation run on real time.
void ShowCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha = false);
/// delay in game seconds, time in real seconds.
void HideCanvasGroup(UiGroup& group, float delay, float time, bool animated, bool onlyAlpha = false);

} // namespace UiAnimationExtensions
