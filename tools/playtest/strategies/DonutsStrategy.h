#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>
#include <utility>
#include <vector>

/// Donuts are sorted onto bolts by tapping a bolt to lift its top donut and another to drop it there, in either
/// input mode. At each look the player works out the fewest moves that sort the bolts and plays the first; a donut
/// it finds lifted it first puts back.
class DonutsStrategy : public LevelStrategy {
public:
    /// Frames between the tap that lifts and the tap that drops, and after the drop.
    static constexpr int LiftFrames = 8;
    static constexpr int SettleFrames = 24;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

    /// The first move (from bolt, to bolt) of a shortest sort of the stacks, each bottom first and holding at most
    /// capacity; none when they are sorted or cannot be.
    static std::optional<std::pair<size_t, size_t>> NextMove(const std::vector<std::vector<int>>& stacks,
                                                             size_t capacity);
};
