#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>

/// Weighs out the order: a good that lands the weight inside the window goes on at once; otherwise the heaviest
/// good that keeps the weight below the target, so the light halves are left for the last step. Over weight, the
/// lightest good on the scale is taken off again.
class ScalesStrategy : public LevelStrategy {
public:
    /// Frames a good takes to fall into the pan and the arrow to settle.
    static constexpr int SettleFrames = 30;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

    /// The index of the good to put on next among weights, or none when no good helps.
    static std::optional<size_t> NextGood(std::span<const float> weights, float weight, float target, float maxTarget);
};
