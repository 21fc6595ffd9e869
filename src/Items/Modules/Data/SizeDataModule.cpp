/*
 * Registers the size module and the names of its enum values.
 */
#include "Items/Modules/Data/SizeDataModule.h"

REGISTER_COMPONENT(SizeDataModule, ItemModule);
// Names and numbers repeat ItemSize, so both lists must change together.
REGISTER_ENUM(ItemSize, {"Tiny", -1}, {"Small", 0}, {"Default", 1}, {"Big", 2}, {"Huge", 3});

void SizeDataModule::Describe(Fields<SizeDataModule>& fields) {
    fields.Add("_data", &SizeDataModule::_data);
}
