#pragma once

#include "playtest/strategies/LevelStrategy.h"

/// Candies of a few kinds pour onto the table: one wanted candy at a time goes to its box, and the player waits
/// for it to land before the next, so that it never plays a candy twice.
class SweetsStrategy : public LevelStrategy {
public:
    /// Frames waited after each candy.
    static constexpr int SettleFrames = 20;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;
};
