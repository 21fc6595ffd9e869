/*
 * Registers the cut half module and describes its inherited template reference as _data.
 */
#include "Items/Modules/Data/HalfItemDataModule.h"

#include "Items/Item.h"

REGISTER_COMPONENT(HalfItemDataModule, ItemModule);

void HalfItemDataModule::Describe(Fields<HalfItemDataModule>& fields) {
    fields.Add("_data", &HalfItemDataModule::_data);
}
