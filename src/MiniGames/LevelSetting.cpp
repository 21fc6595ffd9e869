/*
 * Maps an order's target setting to a newly made level object, which the caller owns through the
 * returned pointer. It keeps no state, so a new kind of level needs only its include and its case
 * here.
 */
#include "MiniGames/LevelSetting.h"

#include "MiniGames/BoxPairs/HorrorBoxPairsLevel.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/Juice/JuiceLevel.h"
#include "MiniGames/OldSortingLevel.h"
#include "MiniGames/Refrigerator/HorrorRefrigeratorLevel.h"
#include "MiniGames/Scales/ScalesLevel.h"
#include "MiniGames/Sorting/SortingLevel.h"
#include "MiniGames/Sushi/SushiCircleLevel.h"
#include "MiniGames/Sweets/CandyShovelLevel.h"
#include "MiniGames/Sweets/SweetsSortingLevel.h"
#include "MiniGames/TrashRoom/TrashRoomLevel.h"

std::unique_ptr<BaseLevel> LevelSetting::GetFor(CustomersOrder::TargetSetting setting) {
    using Setting = CustomersOrder::TargetSetting;
    switch (setting) {
    case Setting::Sweets:
        return std::make_unique<SweetsSortingLevel>();
    case Setting::CandyShovel:
        return std::make_unique<CandyShovelLevel>();
    case Setting::Blender:
        return std::make_unique<JuiceLevel>();
    case Setting::SushiCircle:
        return std::make_unique<SushiCircleLevel>();
    case Setting::TrashRoom:
        return std::make_unique<TrashRoomLevel>();
    case Setting::Donuts:
        // Both donut settings share one class and differ only in the constructor's flag, false
        // here and true for the horror kind, whereas the other horror settings have classes of
        // their own.
        return std::make_unique<DonutLevel>(false);
    case Setting::HorrorDonuts:
        return std::make_unique<DonutLevel>(true);
    case Setting::BoxPairs:
        return std::make_unique<BoxPairsLevel>();
    case Setting::HorrorBoxPairs:
        return std::make_unique<HorrorBoxPairsLevel>();
    case Setting::Refrigerator:
        return std::make_unique<RefrigeratorLevel>();
    case Setting::HorrorRefrigerator:
        return std::make_unique<HorrorRefrigeratorLevel>();
    case Setting::Scales:
        return std::make_unique<ScalesLevel>();
    case Setting::Sorting:
        return std::make_unique<SortingLevel>();
    // A setting without a case above ends up here without any error, so a forgotten case shows
    // itself only as the wrong level being played.
    default:
        return std::make_unique<OldSortingLevel>();
    }
}
