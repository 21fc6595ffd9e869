/*
 * Plays the front good alone, then waits equally long after either gesture.
 */
#include "playtest/strategies/SweetsStrategy.h"

size_t SweetsStrategy::Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) {
    if (wanted.empty())
        return 0;
    Move(wanted.front(), tapMode, hands);
    hands.Wait(SettleFrames);
    return 1;
}
