/*
 * Builds the group's localization key from its name on first use and looks up the text through it.
 */
#include "Items/Modules/ItemsGroup.h"

#include "Framework/Localization/LocalizationHelper.h"
#include "Items/Item.h"

REGISTER_COMPONENT(ItemsGroup, ItemModule);

void ItemsGroup::Describe(Fields<ItemsGroup>& fields) {
    fields.Add("_name", &ItemsGroup::_name);
    fields.Add("_items", &ItemsGroup::_items);
}

const std::string& ItemsGroup::LocalizedNameKey() {
    // Once built, the key stays, so a later change of _name does not reach it.
    if (_localizedKey.empty())
        _localizedKey = Item::LocalizationKeyOf("items_group_", _name);
    return _localizedKey;
}

std::string ItemsGroup::LocalizedName() {
    return LocalizationHelper::GetLocalizedString(LocalizedNameKey());
}
