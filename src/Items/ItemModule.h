#pragma once

#include "Engine/Scene/Component.h"

class Item;

/// The base of every item module: a component bound to the good on its object (one is added when missing), which
/// it registers with under its exact type for as long as it exists.
class ItemModule : public Component {
public:
    /// Equal for the same module, or for modules of goods with the same GUID; the hash is the good's.
    struct ItemIdComparer {
        bool operator()(Ref<const ItemModule> a, Ref<const ItemModule> b) const;
        size_t operator()(Ref<const ItemModule> module) const;
    };
    static constexpr ItemIdComparer SameItemComparer{};

    /// The good; a module on a template binds on first use, one on a live object when it is created. nullptr on a
    /// live object whose creation is still to come.
    Item* GetItem();
    const Item* GetItem() const;
    /// Binds to the good on this object, adding one when missing, and registers with it.
    void BindToItem();

protected:
    /// Binds to the good; modules that extend it bind first.
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Item> _item;
};
