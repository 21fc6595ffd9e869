/*
 * Registers the whole-number module and describes its inherited value as _data.
 */
#include "Items/Modules/Data/IntDataModule.h"

REGISTER_COMPONENT(IntDataModule, ItemModule);

void IntDataModule::Describe(Fields<IntDataModule>& fields) {
    fields.Add("_data", &IntDataModule::_data);
}
