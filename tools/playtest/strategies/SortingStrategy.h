#pragma once

#include "playtest/strategies/LevelStrategy.h"

/// The sorting table, played as a person plays it: hold one good, sweep the bunch that gathers under the finger over
/// more goods of its kind, carry it over their crate and let go. The insects in the crates are left alone: they
/// cannot be touched and the goods fall in among them.
class SortingStrategy : public LevelStrategy {
public:
    /// Goods swept over in one gesture besides the first, a little fewer than the magnet holds.
    static constexpr size_t SweepGoods = 8;
    /// Frames of each leg of the sweep, frames resting on each good, and frames held over the crate.
    static constexpr int LegFrames = 7;
    static constexpr int RestFrames = 3;
    static constexpr int HoldFrames = 10;
    /// Frames after letting go, while the bunch falls.
    static constexpr int SettleFrames = 30;
    /// Game-screen pixels within which goods of the bunch's kind are swept over.
    static constexpr float SweepRadius = 520;

    /// Always drags: the sorting table takes no taps.
    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;
};
