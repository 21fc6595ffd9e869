#pragma once

#include "Items/Generators/GeneratorModule.h"

class BaseBox;
class Item;

/// Starts a new wave of the generator's goods each time its box has collected every good the generator made that
/// is still there (a good destroyed some other way can never be collected).
class ItemsRespawner : public GeneratorModule {
public:
    static void Describe(Fields<ItemsRespawner>& fields);

protected:
    void OnCreate() override;

private:
    void OnItemCollected(Item& item);

    Ref<BaseBox> _linkedBox;
};
