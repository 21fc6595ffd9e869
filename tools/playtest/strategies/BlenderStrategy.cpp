/*
 * Feeds wanted goods to the blender until it reports blending, then holds its button for a time
 * worked out from the fill still lacking. Play asks Blend first at each look, and Blend keeps the
 * button's last place between looks to tell when it has come to rest.
 */
#include "playtest/strategies/BlenderStrategy.h"

#include <algorithm>
#include <cmath>

size_t BlenderStrategy::Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) {
    if (Blend(hands) || wanted.empty())
        return 0;
    const size_t count = tapMode ? std::min(wanted.size(), size_t(TapsPerLook)) : 1;
    const std::optional<PlaytestBlender> blender = PlaytestView::Blender();
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            hands.Wait(GapFrames);
        if (!tapMode && blender && blender->mouth)
            hands.Drag(wanted[i].point, *blender->mouth, DragFrames, MouthHoldFrames);
        else
            Move(wanted[i], tapMode, hands);
    }
    hands.Wait(SettleFrames);
    return count;
}

bool BlenderStrategy::Blend(Hands& hands) {
    const std::optional<PlaytestBlender> blender = PlaytestView::Blender();
    if (!blender || !blender->blending) {
        _lastButton.reset();
        return false;
    }
    const std::optional<Vector2> button = blender->button;
    // The first look at a button never counts as settled, having no earlier place to compare.
    const bool settled = button && _lastButton && glm::distance(*button, *_lastButton) <= SettledPixels;
    _lastButton = button;
    if (blender->done || !settled || blender->speed > 0 || blender->fillPerSecond <= 0) {
        hands.Wait(SettleFrames);
        return true;
    }
    const float seconds = std::max(AimedFill - blender->fill, 0.0f) / blender->fillPerSecond;
    // An empty jar filling at 0.7 a second needs 68.6 frames to reach 0.8, so 69 plus 12 makes 81.
    const int hold = std::max(int(std::ceil(seconds * 60)) + SpinUpFrames, Hands::TapFrames);
    hands.Drag(*button, *button, 1, hold);
    hands.Wait(SettleFrames);
    return true;
}
