/*
 * Passes the table's work on to a single generator, which holds the goods. InitWith first raises
 * the number of extras to reach the settings' minimum, fills the generator, and then lets the base
 * class subscribe to it and schedule the tutorial. The generator reference has to be set before
 * these methods are used; only OnDestroy allows for it being gone.
 */
#include "Items/Tables/SingleGeneratorTable.h"

#include "Data/Settings/GameSettings.h"
#include "Items/Generators/ItemsGenerator.h"

REGISTER_COMPONENT(SingleGeneratorTable, TableWithTutorial);

void SingleGeneratorTable::Describe(Fields<SingleGeneratorTable>& fields) {
    fields.Add("_itemsGenerator", &SingleGeneratorTable::_itemsGenerator);
}

std::vector<Ref<Item>> SingleGeneratorTable::Items() const {
    const auto items = _itemsGenerator->Items();
    return {items.begin(), items.end()};
}

bool SingleGeneratorTable::IsItemsGenerated() const {
    return _itemsGenerator->IsItemsGenerated();
}

int SingleGeneratorTable::GenerationLayer() const {
    return _itemsGenerator->GenerationLayer();
}

void SingleGeneratorTable::SetGenerationLayer(int layer) {
    _itemsGenerator->SetGenerationLayer(layer);
}

void SingleGeneratorTable::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    const int minimum = GameSettings::RequireInstance().MinItemsCountForDays();
    const int targets = int(targetItems.size());
    // Raises the extras only when the total falls short. With a minimum of 10 and 4 targets, a
    // trashCount of 2 becomes 6, while a trashCount of 8 stays, as 12 is enough.
    if (targets + trashCount < minimum)
        trashCount = minimum - targets;
    _itemsGenerator->InitWith(targetItems, trashCount);
    TableWithTutorial::InitWith(targetItems, trashCount);
}

void SingleGeneratorTable::GenerateItems(Callback<> callback) {
    _itemsGenerator->GenerateItems(std::move(callback));
}

std::vector<Ref<ItemsGenerator>> SingleGeneratorTable::GetItemsGenerators() const {
    return {_itemsGenerator};
}

void SingleGeneratorTable::DestroyAllItems() {
    _itemsGenerator->DestroyAllItems();
}

void SingleGeneratorTable::DestroyCollectedItems() {
    _itemsGenerator->DestroyCollectedItems();
}

void SingleGeneratorTable::UnlinkItems(std::span<const Ref<Item>> items) {
    _itemsGenerator->UnlinkItems(items);
}

// Drops the subscription that the base class made in InitWith, so that a generator outliving the
// table doesn't call it. The generator may go first, hence the check.
void SingleGeneratorTable::OnDestroy() {
    if (ItemsGenerator* generator = _itemsGenerator.Get())
        generator->ItemGenerated.RemoveAll(this);
}
