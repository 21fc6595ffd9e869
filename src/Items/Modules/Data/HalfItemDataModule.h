#pragma once

#include "Items/Modules/Data/ItemDataModule.h"

class Item;

/// The catalogue template of the good's cut half.
class HalfItemDataModule : public ItemDataModule<Ref<Item>> {
public:
    static void Describe(Fields<HalfItemDataModule>& fields);
};
