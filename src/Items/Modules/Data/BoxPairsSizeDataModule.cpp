/*
 * Registers the module and lists its three pair box values and its result box position under the
 * keys they are described by.
 */
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"

REGISTER_COMPONENT(BoxPairsSizeDataModule, ItemModule);

void BoxPairsSizeDataModule::Describe(Fields<BoxPairsSizeDataModule>& fields) {
    fields.Add("_position", &BoxPairsSizeDataModule::_position);
    fields.Add("_rotation", &BoxPairsSizeDataModule::_rotation);
    fields.Add("_scale", &BoxPairsSizeDataModule::_scale);
    fields.Add("_resultUIPosition", &BoxPairsSizeDataModule::_resultUIPosition);
}
