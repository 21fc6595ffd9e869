#pragma once

#include "playtest/strategies/LevelStrategy.h"

/// Many copies of one candy fill a scale: by tapping, a few of them go in one after another before the player
/// looks again; by dragging, one at a time.
class CandyShovelStrategy : public LevelStrategy {
public:
    /// Candies tapped before looking again.
    static constexpr int TapsPerLook = 3;
    /// Frames between two taps, and after the last gesture.
    static constexpr int GapFrames = 4;
    static constexpr int SettleFrames = 15;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;
};
