#pragma once

#include "Engine/Math/Vector.h"
#include "playtest/strategies/LevelStrategy.h"

#include <optional>

class TrashRoomTable;

/// Goods wait in a crate: the player taps the resting ones in turn to load one into the slingshot, then pulls the sling
/// back along the kite just so far that the good's flight ends in the middle of the bin's mouth, and lets go. It reads
/// where the sling, its kite and the bin stand; it acts only by touches.
class TrashRoomStrategy : public LevelStrategy {
public:
    /// Frames for the good to reach the sling, and for a throw to land (or be handed back).
    static constexpr int LoadFrames = 24;
    static constexpr int FlightFrames = 100;
    /// Frames of the pull and of the hold before the release.
    static constexpr int PullFrames = 20;
    static constexpr int PullHold = 8;
    /// Units per second below which a good in the crate counts as resting.
    static constexpr float RestingSpeed = 0.3f;
    /// World units above a good's resting point at which it is tapped.
    static constexpr float TapAbove = 0.18f;
    /// World units above the bin's rim at which the flight is aimed.
    static constexpr float AimAboveRim = 0.15f;

    size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) override;

private:
    /// The finger's end point on the game screen for a throw of the loaded good into the bin.
    static std::optional<Vector2> AimPoint(const TrashRoomTable& table, const Item& loaded);

    size_t _turn = 0; ///< which of the resting goods the next tap goes to
};
