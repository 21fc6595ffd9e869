/*
 * Registers the asset type and binds its texts to the "_list" field.
 */
#include "Utilities/SerializedListAsset.h"

namespace Quib {

REGISTER_ASSET(SerializedListAsset, Asset);

void SerializedListAsset::Describe(Fields<SerializedListAsset>& fields) {
    fields.Add("_list", &SerializedListAsset::_list);
}

} // namespace Quib
