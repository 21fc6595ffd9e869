#pragma once

#include "Items/Modules/Data/ItemDataModule.h"

class Item;

/// The catalogue template of the spoiled twin of a fresh good.
class SpoiledItemDataModule : public ItemDataModule<Ref<Item>> {
public:
    static void Describe(Fields<SpoiledItemDataModule>& fields);
};
