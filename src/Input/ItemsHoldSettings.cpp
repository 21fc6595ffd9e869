/*
 * Publishes the hold distance as a described field and turns it into a world point. The singleton
 * base is registered as a component of its own, between Component and this class.
 */
#include "Input/ItemsHoldSettings.h"

#include "Engine/Scene/Transform.h"

REGISTER_COMPONENT(ZorvTools::Singleton<ItemsHoldSettings>, Component);
REGISTER_COMPONENT(ItemsHoldSettings, ZorvTools::Singleton<ItemsHoldSettings>);

void ItemsHoldSettings::Describe(Fields<ItemsHoldSettings>& fields) {
    fields.Add("_itemHoldDistance", &ItemsHoldSettings::_itemHoldDistance);
}

Vector3 ItemsHoldSettings::GetItemHoldPosition() const {
    return GetTransform().TransformPoint(Vector3(0, 0, _itemHoldDistance));
}
