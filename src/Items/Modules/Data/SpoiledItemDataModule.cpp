/*
 * Registers the spoiled twin module and describes its inherited template reference as _data.
 */
#include "Items/Modules/Data/SpoiledItemDataModule.h"

#include "Items/Item.h"

REGISTER_COMPONENT(SpoiledItemDataModule, ItemModule);

void SpoiledItemDataModule::Describe(Fields<SpoiledItemDataModule>& fields) {
    fields.Add("_data", &SpoiledItemDataModule::_data);
}
