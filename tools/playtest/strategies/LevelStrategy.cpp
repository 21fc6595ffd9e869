#include "playtest/strategies/LevelStrategy.h"

#include "playtest/strategies/BoxPairsStrategy.h"
#include "playtest/strategies/CandyShovelStrategy.h"
#include "playtest/strategies/RefrigeratorStrategy.h"
#include "playtest/strategies/ScalesStrategy.h"
#include "playtest/strategies/SweetsStrategy.h"

std::unique_ptr<LevelStrategy> LevelStrategy::For(std::string_view trackingName) {
    if (trackingName == "sweets")
        return std::make_unique<SweetsStrategy>();
    if (trackingName == "candy_shovel")
        return std::make_unique<CandyShovelStrategy>();
    if (trackingName == "box_pairs" || trackingName == "horror_box_pairs")
        return std::make_unique<BoxPairsStrategy>();
    if (trackingName == "refrigerator" || trackingName == "horror_refrigerator")
        return std::make_unique<RefrigeratorStrategy>();
    if (trackingName == "scales")
        return std::make_unique<ScalesStrategy>();
    return nullptr;
}

void LevelStrategy::Move(const PlaytestGood& good, bool tapMode, Hands& hands) {
    if (tapMode)
        hands.Tap(good.point);
    else
        hands.Drag(good.point, good.boxPoint, DragFrames, DragHold);
}
