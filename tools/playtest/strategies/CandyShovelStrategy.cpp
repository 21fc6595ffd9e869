/*
 * Moves up to three wanted goods a look by tapping, or one by dragging, with short waits between
 * and a longer one after.
 */
#include "playtest/strategies/CandyShovelStrategy.h"

#include <algorithm>

size_t CandyShovelStrategy::Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) {
    if (wanted.empty())
        return 0;
    const size_t count = tapMode ? std::min(wanted.size(), size_t(TapsPerLook)) : 1;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            hands.Wait(GapFrames);
        Move(wanted[i], tapMode, hands);
    }
    hands.Wait(SettleFrames);
    return count;
}
