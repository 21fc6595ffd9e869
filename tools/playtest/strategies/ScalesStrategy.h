#pragma once

#include "playtest/strategies/LevelStrategy.h"

#include <optional>
#include <set>

/// Weighs out the order as a careful grocer would: it picks goods whose weights together land inside the window,
/// puts the heaviest of them on first, and takes a good off again when the scale is over weight or when no choice
/// of the goods left can reach the window. A good that does not move when dragged is given up.
class ScalesStrategy : public LevelStrategy {
public:
    /// Frames a good takes to fall into the pan and the arrow to settle.
    static constexpr int SettleFrames = 30;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

    /// The index among weights of the heaviest good of some choice of them that brings weight into
    /// target..maxTarget; none when no choice does.
    static std::optional<size_t> NextGood(std::span<const float> weights, float weight, float target, float maxTarget);

private:
    /// Goods that did not come along when dragged, such as one hidden behind the scale: left alone from then on.
    std::set<uint64_t> _unreachable;
    Ref<Item> _last;
    Vector3 _lastPosition{0};
};
