#pragma once

#include "MiniGames/Donuts/DonutsTableSetting.h"

#include <string_view>

/// The donut stacks mini-game. Every donut order first chooses the table its level will use.
class DonutLevel {
public:
    static constexpr std::string_view ConfigAssetName = "DonutsSetting";

    /// The table chosen by the latest donut order; zero counts before the first one of a run.
    static const DonutsTableSetting& Settings();
    /// Draws the table of the coming donut level from the stage of progress the saved donut count has reached.
    /// Without the settings asset, or with an empty stage, it logs an error and keeps the previous table.
    static void CreateCurrentConfig();
};
