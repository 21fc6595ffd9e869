/*
 * Ties a component to the good on its own object: creation finds the good and registers the module
 * with it, and destruction removes that registration. A module on a template is bound at the first
 * GetItem instead.
 */
#include "Items/ItemModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Items/Item.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ItemModule, Component);

bool ItemModule::ItemIdComparer::operator()(Ref<const ItemModule> a, Ref<const ItemModule> b) const {
    const ItemModule* left = a.Get();
    const ItemModule* right = b.Get();
    if (left == right)
        return true;
    if (!left || !right)
        return false;
    // Two modules that both lack a good compare as equal, which agrees with their shared hash of
    // 0.
    return Item::Comparer(left->GetItem(), right->GetItem());
}

size_t ItemModule::ItemIdComparer::operator()(Ref<const ItemModule> module) const {
    const ItemModule* self = module.Get();
    const Item* item = self ? self->GetItem() : nullptr;
    return item ? item->GetHashCode() : 0;
}

Item* ItemModule::GetItem() {
    if (!_item && Owner().IsTemplate())
        BindToItem();
    return _item.Get();
}

const Item* ItemModule::GetItem() const {
    // The lookup may bind a template's module, so the const form has to cast.
    return const_cast<ItemModule*>(this)->GetItem();
}

void ItemModule::BindToItem() {
    Item& item = Quib::Extensions::GetRequiredComponent<Item>(Owner());
    _item = &item;
    item.RegisterModule(*this);
}

void ItemModule::OnCreate() {
    BindToItem();
}

void ItemModule::OnDestroy() {
    if (Item* item = _item.Get())
        item->UnregisterModule(*this);
}
