/*
 * Registers the drop scale module and describes its inherited vector as _data.
 */
#include "Items/Modules/Data/IceCreamDropModule.h"

REGISTER_COMPONENT(IceCreamDropModule, ItemModule);

void IceCreamDropModule::Describe(Fields<IceCreamDropModule>& fields) {
    fields.Add("_data", &IceCreamDropModule::_data);
}
