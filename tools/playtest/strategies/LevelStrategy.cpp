/*
 * Picks a strategy by tracking name and holds the gesture that strategies can share. Move turns
 * one wanted good into one tap or drag, asking ClearingPoint where the drag ends when the good is
 * covered. Nothing is remembered here between calls; what a strategy remembers lives in the object
 * that For makes.
 */
#include "playtest/strategies/LevelStrategy.h"

#include "playtest/strategies/BlenderStrategy.h"
#include "playtest/strategies/BoxPairsStrategy.h"
#include "playtest/strategies/CandyShovelStrategy.h"
#include "playtest/strategies/DonutsStrategy.h"
#include "playtest/strategies/RefrigeratorStrategy.h"
#include "playtest/strategies/ScalesStrategy.h"
#include "playtest/strategies/SortingStrategy.h"
#include "playtest/strategies/SushiCircleStrategy.h"
#include "playtest/strategies/SweetsStrategy.h"
#include "playtest/strategies/TrashRoomStrategy.h"

// Names must match whole. Each call makes a new object, so a strategy's memory, such as the goods
// ScalesStrategy has given up, starts empty. Callers must check for nullptr.
std::unique_ptr<LevelStrategy> LevelStrategy::For(std::string_view trackingName) {
    if (trackingName == "sweets")
        return std::make_unique<SweetsStrategy>();
    if (trackingName == "candy_shovel")
        return std::make_unique<CandyShovelStrategy>();
    if (trackingName == "blender")
        return std::make_unique<BlenderStrategy>();
    if (trackingName == "sushi_circle")
        return std::make_unique<SushiCircleStrategy>();
    if (trackingName == "trash_room")
        return std::make_unique<TrashRoomStrategy>();
    if (trackingName == "donuts" || trackingName == "horror_donuts")
        return std::make_unique<DonutsStrategy>();
    if (trackingName == "box_pairs" || trackingName == "horror_box_pairs")
        return std::make_unique<BoxPairsStrategy>();
    if (trackingName == "refrigerator" || trackingName == "horror_refrigerator")
        return std::make_unique<RefrigeratorStrategy>();
    if (trackingName == "scales")
        return std::make_unique<ScalesStrategy>();
    if (trackingName == "sorting_basic" || trackingName == "sorting_spoiled")
        return std::make_unique<SortingStrategy>();
    return nullptr;
}

Vector2 LevelStrategy::ClearingPoint(Vector2 point) {
    // Whatever lies on top of the good is pushed sideways, towards the middle of the screen, and a little down the
    // table: the far edge and the sides are where goods pile up.
    const float side = point.x < PlaytestView::ScreenSize.x / 2 ? 1.0f : -1.0f;
    // With a drag of 260 pixels, (100, 500) in the left half goes to (360, 370). A point exactly
    // on the middle line goes left.
    return point + Vector2(side * ClearingDragPixels, -ClearingDragPixels / 2);
}

void LevelStrategy::Move(const PlaytestGood& good, bool tapMode, Hands& hands) {
    // Tap mode is asked first, so a covered good is tapped too. The clearing drag starts at the
    // wanted good's own point, because that is where the cover lies.
    if (tapMode)
        hands.Tap(good.point);
    else if (!good.touchable)
        hands.Drag(good.point, ClearingPoint(good.point), DragFrames, DragHold);
    else
        hands.Drag(good.point, good.boxPoint, DragFrames, DragHold);
}
