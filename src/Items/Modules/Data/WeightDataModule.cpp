/*
 * Describes a good's weight coefficient and turns it into a weight for the scales.
 */
#include "Items/Modules/Data/WeightDataModule.h"

#include "Data/Settings/GameSettings.h"
#include "Items/Item.h"

REGISTER_COMPONENT(WeightDataModule, ItemModule);

void WeightDataModule::Describe(Fields<WeightDataModule>& fields) {
    fields.Add("_data", &WeightDataModule::_data);
}

// With a maximum of 200, a coefficient of 0.5 gives 100, and a good without the module weighs the
// full 200.
float WeightDataModule::GetItemWeight(const Item& targetItem) {
    const WeightDataModule* weight = targetItem.TryGetModule<WeightDataModule>(true);
    float coefficient = weight ? weight->Data() : 1.0f;
    return coefficient * GameSettings::RequireInstance().MaxWeight();
}
