/*
 * Plays the front good alone, then waits, longer after a tap than a drag.
 */
#include "playtest/strategies/SushiCircleStrategy.h"

size_t SushiCircleStrategy::Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) {
    if (wanted.empty())
        return 0;
    Move(wanted.front(), tapMode, hands);
    hands.Wait(tapMode ? TapSettleFrames : DragSettleFrames);
    return 1;
}
