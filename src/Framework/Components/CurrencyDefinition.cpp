/*
 * Registers the currency as an asset type and binds its name and icon to their field names.
 */
#include "Framework/Components/CurrencyDefinition.h"

#include "Engine/Content/AssetType.h"

namespace ZorvTools {

REGISTER_ASSET(CurrencyDefinition, Asset);

void CurrencyDefinition::Describe(Fields<CurrencyDefinition>& fields) {
    fields.Add("_name", &CurrencyDefinition::_name);
    fields.Add("_icon", &CurrencyDefinition::_icon);
}

} // namespace ZorvTools
