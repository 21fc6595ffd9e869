#pragma once

#include "Engine/Math/Guid.h"
#include "Engine/Scene/Component.h"

class Item;

/// A slot of the interface that holds a live 3D copy of a good.
class UiItemPlacement : public Component {
public:
    static void Describe(Fields<UiItemPlacement>& fields);

    /// Replaces the held copy with a copy of item, the catalogue's template of a good, posed as its icon.
    void InitWith(Item& item);
    /// The held copy's identifier, or the empty one without a copy.
    Guid ItemId() const;
    Item* ItemIcon() const { return _itemIcon.Get(); }

private:
    Ref<Item> _itemIcon;
};
