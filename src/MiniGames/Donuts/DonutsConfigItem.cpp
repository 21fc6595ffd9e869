/*
 * Registers the donut settings asset and describes its one field, the list of variants.
 */
#include "MiniGames/Donuts/DonutsConfigItem.h"

#include "Engine/Content/AssetType.h"

REGISTER_ASSET(DonutsConfigItem, Asset);

void DonutsConfigItem::Describe(Fields<DonutsConfigItem>& fields) {
    fields.Add("Variants", &DonutsConfigItem::Variants);
}
