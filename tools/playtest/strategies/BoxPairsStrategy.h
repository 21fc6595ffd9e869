#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "Engine/Math/Guid.h"
#include "playtest/strategies/LevelStrategy.h"

/// The memory game, played as a person with a good memory plays it: it remembers every toy it has seen in an open
/// box, taps both boxes of a pair it knows, and otherwise opens a box it has not seen and then its twin when it
/// knows it, or another unseen box. It never looks into a closed box.
class BoxPairsStrategy : public LevelStrategy {
public:
    /// Frames for a lid to open far enough to see in.
    static constexpr int LookFrames = 24;
    /// Frames a found pair takes to leave the table.
    static constexpr int PairFrames = 54;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

private:
    std::map<uint64_t, Guid> _seen; ///< by box instance
    std::optional<uint64_t> _first; ///< the box tapped first in the pair being tried
};
