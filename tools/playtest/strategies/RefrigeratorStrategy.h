#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>
#include <vector>

/// Sorts a fridge one swap at a time: each shelf is meant for the kind it holds most of (every kind on one shelf),
/// and a good on the wrong shelf is dragged onto a place of its own shelf that holds a good which does not belong
/// there, so every swap puts at least one good right.
class RefrigeratorStrategy : public LevelStrategy {
public:
    /// Frames the swap and the check take before looking again.
    static constexpr int SettleFrames = 24;

    /// One drag: from the good, to the place it goes to.
    struct Move {
        Vector2 from{0};
        Vector2 to{0};
    };

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

    /// The next swap of shelves of goods by GUID, or none when every shelf holds one kind.
    static std::optional<Move> NextMove(const std::vector<std::vector<PlaytestShelfPlace>>& shelves);
};
