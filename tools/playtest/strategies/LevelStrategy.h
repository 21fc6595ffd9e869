#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "playtest/Hands.h"
#include "playtest/PlaytestView.h"

/// How the careful player plays one kind of level: given the goods that the open boxes want, it queues the next
/// gestures. Each kind has its own, chosen by the level's tracking name.
class LevelStrategy {
public:
    /// Frames a drag of a good onto its box takes, and frames it rests there before the finger lifts.
    static constexpr int DragFrames = 18;
    static constexpr int DragHold = 6;
    /// How far sideways a good covering a wanted one is dragged.
    static constexpr float ClearingDragPixels = 260;

    virtual ~LevelStrategy() = default;

    /// Queues gestures for the first few of the wanted goods (lowest on the screen first) and gives how many it
    /// played; 0 when there is none to play.
    virtual size_t Play(std::span<const PlaytestGood> wanted, bool tapMode, Hands& hands) = 0;

    /// The strategy for a level of that tracking name; nullptr for a kind that has none yet.
    static std::unique_ptr<LevelStrategy> For(std::string_view trackingName);

protected:
    /// Where a good lying on top of the one at point is dragged to, out of the way.
    static Vector2 ClearingPoint(Vector2 point);
    /// A tap on the good, or a drag of it onto its box; a drag that clears the way when something covers it.
    static void Move(const PlaytestGood& good, bool tapMode, Hands& hands);
};
