#pragma once

#include "Engine/Content/Asset.h"
#include "MiniGames/Donuts/DonutsVariants.h"

#include <vector>

/// The designer's donut tables by progress, the settings asset "DonutsSetting": row i serves after i donut levels,
/// the last row from then on.
class DonutsConfigItem : public Asset {
public:
    static void Describe(Fields<DonutsConfigItem>& fields);

    std::vector<DonutsVariants> Variants;
};
