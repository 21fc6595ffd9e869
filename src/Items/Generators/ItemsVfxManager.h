#pragma once

#include "Items/Generators/GeneratorModule.h"

class Item;

namespace ZorvTools {
class Vfx;
}

/// Attaches an effect to each good its generator makes, optionally only to one kind of good, and optionally lets
/// the effect die out once the good is collected.
class ItemsVfxManager : public GeneratorModule {
public:
    static void Describe(Fields<ItemsVfxManager>& fields);

protected:
    void OnCreate() override;

private:
    void OnItemGenerated(Item& item);
    void OnItemCollected(Item& item);

    Ref<ZorvTools::Vfx> _vfx;
    Ref<Item> _onlyFor;
    bool _removeAfterCollection = false;
};
