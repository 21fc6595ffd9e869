/*
 * Registers the colour module and describes its inherited value as _data.
 */
#include "Items/Modules/Data/ColorDataModule.h"

REGISTER_COMPONENT(ColorDataModule, ItemModule);

void ColorDataModule::Describe(Fields<ColorDataModule>& fields) {
    fields.Add("_data", &ColorDataModule::_data);
}
