/*
 * Holds at most one copy: InitWith destroys the previous copy's whole object before cloning the
 * next under this slot's transform.
 */
#include "UI/Views/UiItemPlacement.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Items/Item.h"

REGISTER_COMPONENT(UiItemPlacement, Component);

void UiItemPlacement::Describe(Fields<UiItemPlacement>& fields) {
    fields.Add("_itemIcon", &UiItemPlacement::_itemIcon);
}

void UiItemPlacement::InitWith(Item& item) {
    if (Item* previous = _itemIcon.Get())
        ::Destroy(previous->Owner());
    Item& copy = item.CloneForUI(GetTransform());
    copy.SetupForUI(item);
    _itemIcon = &copy;
}

Guid UiItemPlacement::ItemId() const {
    // A copy destroyed elsewhere counts as none.
    return _itemIcon ? _itemIcon->Id() : Guid();
}
