/*
 * Listens to the linked box and, after each collection, checks the generator's whole list to
 * decide whether to start another wave.
 */
#include "Items/Generators/ItemsRespawner.h"

#include "Items/Boxes/BaseBox.h"
#include "Items/Generators/ItemsGenerator.h"

#include <algorithm>

REGISTER_COMPONENT(ItemsRespawner, GeneratorModule);

void ItemsRespawner::Describe(Fields<ItemsRespawner>& fields) {
    fields.Add("_linkedBox", &ItemsRespawner::_linkedBox);
}

void ItemsRespawner::OnCreate() {
    GeneratorModule::OnCreate();
    if (BaseBox* box = _linkedBox.Get())
        box->ItemCollected.Add(this, &ItemsRespawner::OnItemCollected);
}

void ItemsRespawner::OnItemCollected(Item&) {
    ItemsGenerator* live = generator.Get();
    if (!live)
        return;
    // Destroyed goods count as collected, and an empty list passes too. The good just collected
    // must already be marked so when the box raises its event.
    const bool allCollected = std::ranges::all_of(live->Items(), [](const Ref<Item>& item) {
        const Item* good = item.Get();
        return !good || good->IsCollected();
    });
    if (allCollected)
        live->GenerateItems();
}
