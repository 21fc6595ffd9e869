/*
 * Registers the size names and the module, after the template instance it derives from.
 */
#include "Items/Modules/SizeDataModule.h"

// A module whose data was not set holds 0, which is Small and not Default.
REGISTER_ENUM(ItemSize, {"Tiny", -1}, {"Small", 0}, {"Default", 1}, {"Big", 2}, {"Huge", 3});
REGISTER_COMPONENT(ItemDataModule<ItemSize>, ItemModule);
REGISTER_COMPONENT(SizeDataModule, ItemDataModule<ItemSize>);
