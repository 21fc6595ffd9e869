#pragma once

#include "Engine/Core/Fields.h"

#include <cstdint>

/// One donut table: how many bolts its layout has and how many kinds of donut the order asks for.
struct DonutsTableSetting {
    int32_t TargetsCount = 0;
    int32_t DonutsVariantCount = 0;

    static void Describe(Fields<DonutsTableSetting>& fields) {
        fields.Add("TargetsCount", &DonutsTableSetting::TargetsCount);
        fields.Add("DonutsVariantCount", &DonutsTableSetting::DonutsVariantCount);
    }
};
