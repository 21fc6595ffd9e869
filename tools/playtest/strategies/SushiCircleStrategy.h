#pragma once

#include "playtest/strategies/LevelStrategy.h"

/// Pieces ride past on the belt: the lowest wanted piece is tapped, or dragged onto the sushi box, and the player
/// waits for it to settle in its place before the next, so that the belt has moved on and no piece is played twice.
class SushiCircleStrategy : public LevelStrategy {
public:
    /// Frames waited after a tapped piece, and after a dragged one.
    static constexpr int TapSettleFrames = 45;
    static constexpr int DragSettleFrames = 30;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;
};
