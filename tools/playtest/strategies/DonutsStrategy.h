#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>
#include <utility>
#include <vector>

/// Donuts are sorted onto bolts by tapping a bolt to lift its top donut and another to drop it there, in either
/// input mode. The player works out a short sort of the bolts and plays it move by move, working it out again when
/// the bolts are not as it expects; a donut it finds lifted it first puts back.
class DonutsStrategy : public LevelStrategy {
public:
    /// Frames between the tap that lifts and the tap that drops, and after the drop.
    static constexpr int LiftFrames = 8;
    static constexpr int SettleFrames = 24;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

    /// The moves (from bolt, to bolt) of a short sort of the stacks, each bottom first and holding at most
    /// capacity: empty when they are sorted, none when they cannot be.
    static std::optional<std::vector<std::pair<size_t, size_t>>> Solve(const std::vector<std::vector<int>>& stacks,
                                                                       size_t capacity);

private:
    std::vector<std::pair<size_t, size_t>> _plan; ///< the moves still to play, the next last
    std::vector<std::vector<int>> _expected; ///< the stacks the next move of the plan starts from
};
