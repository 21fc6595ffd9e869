#pragma once

#include "MiniGames/Donuts/DonutsTableSetting.h"

#include <vector>

/// The donut tables of one stage of progress; each order draws one of them.
struct DonutsVariants {
    std::vector<DonutsTableSetting> Settings;

    static void Describe(Fields<DonutsVariants>& fields) { fields.Add("Settings", &DonutsVariants::Settings); }
};
