#include "MiniGames/LevelSetting.h"

#include "MiniGames/BoxPairs/HorrorBoxPairsLevel.h"
#include "MiniGames/Donuts/DonutLevel.h"
#include "MiniGames/OldSortingLevel.h"
#include "MiniGames/Sweets/CandyShovelLevel.h"
#include "MiniGames/Sweets/SweetsSortingLevel.h"

std::unique_ptr<BaseLevel> LevelSetting::GetFor(CustomersOrder::TargetSetting setting) {
    using Setting = CustomersOrder::TargetSetting;
    switch (setting) {
    case Setting::Sweets:
        return std::make_unique<SweetsSortingLevel>();
    case Setting::CandyShovel:
        return std::make_unique<CandyShovelLevel>();
    case Setting::Donuts:
        return std::make_unique<DonutLevel>(false);
    case Setting::HorrorDonuts:
        return std::make_unique<DonutLevel>(true);
    case Setting::BoxPairs:
        return std::make_unique<BoxPairsLevel>();
    case Setting::HorrorBoxPairs:
        return std::make_unique<HorrorBoxPairsLevel>();
    default:
        return std::make_unique<OldSortingLevel>();
    }
}
