/*
 * Looks for colour data on the good first, then one step further on its half. The half comes from
 * HalfItemDataModule, so the result may be a template rather than the good passed in.
 */
#include "Items/Modules/BlenderItemFilters.h"

#include "Items/Item.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "Items/Modules/Data/HalfItemDataModule.h"

Item* BlenderItemFilters::TryGetItemForBlender(Item& item) {
    if (item.IsModuleExists<ColorDataModule>())
        return &item;
    const HalfItemDataModule* half = item.TryGetModule<HalfItemDataModule>(true);
    Item* halfItem = half ? half->Data().Get() : nullptr;
    if (halfItem && halfItem->IsModuleExists<ColorDataModule>())
        return halfItem;
    return nullptr;
}
