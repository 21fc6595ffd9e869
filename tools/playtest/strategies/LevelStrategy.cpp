#include "playtest/strategies/LevelStrategy.h"

#include "playtest/strategies/BoxPairsStrategy.h"
#include "playtest/strategies/CandyShovelStrategy.h"
#include "playtest/strategies/SushiCircleStrategy.h"
#include "playtest/strategies/SweetsStrategy.h"
#include "playtest/strategies/TrashRoomStrategy.h"

std::unique_ptr<LevelStrategy> LevelStrategy::For(std::string_view trackingName) {
    if (trackingName == "sweets")
        return std::make_unique<SweetsStrategy>();
    if (trackingName == "candy_shovel")
        return std::make_unique<CandyShovelStrategy>();
    if (trackingName == "sushi_circle")
        return std::make_unique<SushiCircleStrategy>();
    if (trackingName == "trash_room")
        return std::make_unique<TrashRoomStrategy>();
    if (trackingName == "box_pairs" || trackingName == "horror_box_pairs")
        return std::make_unique<BoxPairsStrategy>();
    return nullptr;
}

void LevelStrategy::Move(const PlaytestGood& good, bool tapMode, Hands& hands) {
    if (tapMode)
        hands.Tap(good.point);
    else
        hands.Drag(good.point, good.boxPoint, DragFrames, DragHold);
}
