/*
 * Turns an order into one batch of identical goods per generator. InitWith groups the order by
 * good, fills up with wrong goods when generators are left over, picks the generator order and
 * hands each generator its copies; the base class then hooks up the tutorial. GenerateItems
 * afterwards starts the generators and reports once when they are done. The remaining methods pass
 * a call on to the generators or join their results, and all of them share the one generator list.
 */
#include "Items/Tables/SeparatedGeneratorsTable.h"

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/System/Log.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>
#include <memory>

REGISTER_COMPONENT(SeparatedGeneratorsTable, TableWithTutorial);

void SeparatedGeneratorsTable::Describe(Fields<SeparatedGeneratorsTable>& fields) {
    fields.Add("_itemsGenerators", &SeparatedGeneratorsTable::_itemsGenerators);
    fields.Add("_isRandomOrder", &SeparatedGeneratorsTable::_isRandomOrder);
}

std::vector<Ref<Item>> SeparatedGeneratorsTable::Items() const {
    std::vector<Ref<Item>> items;
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (const ItemsGenerator* live = generator.Get()) {
            const auto made = live->Items();
            items.insert(items.end(), made.begin(), made.end());
        }
    return items;
}

// One generator with goods is enough for true, so this doesn't tell that the whole table is
// finished.
bool SeparatedGeneratorsTable::IsItemsGenerated() const {
    return std::ranges::any_of(_itemsGenerators, [](const Ref<ItemsGenerator>& generator) {
        return generator && generator->IsItemsGenerated();
    });
}

int SeparatedGeneratorsTable::GenerationLayer() const {
    return _itemsGenerators.empty() ? 0 : _itemsGenerators.front()->GenerationLayer();
}

void SeparatedGeneratorsTable::SetGenerationLayer(int layer) {
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        generator->SetGenerationLayer(layer);
}

// The generators get their goods first; the base call then subscribes to them and schedules the
// tutorial.
void SeparatedGeneratorsTable::InitWith(std::span<const Ref<Item>> targetItems, int trashCount) {
    InitGenerators(targetItems, trashCount);
    TableWithTutorial::InitWith(targetItems, trashCount);
}

void SeparatedGeneratorsTable::GenerateItems(Callback<> callback) {
    // Only initialised generators are counted, and the count is complete before the first one
    // starts. A generator that finishes at once therefore can't bring it to zero while others have
    // yet to begin.
    const auto working = std::ranges::count_if(
        _itemsGenerators, [](const Ref<ItemsGenerator>& generator) { return generator && generator->IsInitialized(); });
    if (working == 0) {
        callback();
        return;
    }
    // The callbacks can run after this method has returned, so they share the counter on the heap.
    // With three initialised generators it goes 3, 2, 1, 0, and the last step runs the caller's
    // callback.
    auto remaining = std::make_shared<std::ptrdiff_t>(working);
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->GenerateItems(Callback<>(this, [remaining, callback] {
                if (--*remaining == 0)
                    callback();
            }));
}

std::vector<Ref<ItemsGenerator>> SeparatedGeneratorsTable::GetItemsGenerators() const {
    return _itemsGenerators;
}

void SeparatedGeneratorsTable::DestroyAllItems() {
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->DestroyAllItems();
}

void SeparatedGeneratorsTable::DestroyCollectedItems() {
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->DestroyCollectedItems();
}

void SeparatedGeneratorsTable::UnlinkItems(std::span<const Ref<Item>> items) {
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->UnlinkItems(items);
}

// Releases the generators' setup; InitGenerators calls this before it deals out new goods.
void SeparatedGeneratorsTable::DeinitGenerators() {
    for (const Ref<ItemsGenerator>& generator : _itemsGenerators)
        if (ItemsGenerator* live = generator.Get())
            live->Deinit();
}

SeparatedGeneratorsTable::ItemCounts SeparatedGeneratorsTable::SeparateItems(std::span<const Ref<Item>> targetItems) {
    ItemCounts counts;
    for (const Ref<Item>& item : targetItems) {
        // Goods match by Item::Comparer rather than by reference. The order A, B, A gives (A, 2),
        // (B, 1), and the first reference met stands for its later equals.
        auto found = std::ranges::find_if(counts, [&](const auto& entry) { return Item::Comparer(entry.first, item); });
        if (found == counts.end())
            counts.emplace_back(item, 1);
        else
            ++found->second;
    }
    return counts;
}

std::vector<Ref<Item>> SeparatedGeneratorsTable::GetTrashItems(ItemCategory category,
                                                               std::optional<std::span<const Ref<Item>>> excludeItems) {
    std::vector<Ref<Item>> trash;
    for (const CatalogueGood& good : IItemsCatalogue::Current().GetItems(category)) {
        Ref<Item> item = good.As<Item>();
        if (!item || !item->IsAvailable())
            continue;
        // Without excludeItems nothing is filtered here; an empty span has the same effect.
        if (excludeItems && std::ranges::any_of(*excludeItems, [&](const Ref<Item>& excluded) {
                return Item::Comparer(excluded, item);
            }))
            continue;
        trash.push_back(item);
    }
    return trash;
}

// Gives the generators in the order in which InitGenerators fills them, from the front. In random
// order, the last ones in the list are shuffled to the front and the first ones follow unshuffled.
// With 4 generators and 3 entries, spare is 1: generators 1 to 3 are shuffled and generator 0
// comes last, so it gets no goods.
std::vector<Ref<ItemsGenerator>> SeparatedGeneratorsTable::GeneratorsInOrder(size_t entries) const {
    if (!_isRandomOrder)
        return _itemsGenerators;
    const size_t g = _itemsGenerators.size();
    // The min keeps the unsigned subtraction from wrapping when there are more entries than
    // generators; spare is then 0 and the whole list is shuffled.
    const size_t spare = g - std::min(entries, g);
    std::vector<Ref<ItemsGenerator>> order(_itemsGenerators.begin() + std::ptrdiff_t(spare), _itemsGenerators.end());
    Quib::Extensions::Shuffle(order);
    order.insert(order.end(), _itemsGenerators.begin(), _itemsGenerators.begin() + std::ptrdiff_t(spare));
    return order;
}

void SeparatedGeneratorsTable::InitGenerators(std::span<const Ref<Item>> targetItems, int trashCount) {
    // Must come before the checks below: after the error return no generator is filled with the
    // new order.
    DeinitGenerators();
    ItemCounts counts = SeparateItems(targetItems);
    const int distinct = int(counts.size());
    const int generators = int(_itemsGenerators.size());
    if (distinct > generators) {
        Log::Error("Cannot init {0} table /w too many items! Level: {1}", Owner().Name(),
                   GameSaveData::Instance().CurrentLevel());
        return;
    }
    if (generators > distinct) {
        // The table's own category wins, then that of the first target; an empty order without
        // either uses None.
        std::optional<ItemCategory> category = ItemsCategory();
        if (!category)
            category = targetItems.empty() ? ItemCategory::None
                                           : IItemsCatalogue::Current().GetCategoryFor(targetItems.front()->Id());
        // The wanted goods are excluded, so that a spare generator doesn't offer a good the order
        // asks for.
        const auto spare =
            Quib::Extensions::GetRandom(GetTrashItems(*category, targetItems), generators - distinct, false);
        // Wrong goods enter with their minimum amount instead of a wanted count, and then pass
        // through the same trashCount step as the rest.
        for (const Ref<Item>& good : spare)
            counts.emplace_back(good, GenerationItemsCountFor(*good));
    }
    const std::vector<Ref<ItemsGenerator>> order = GeneratorsInOrder(counts.size());
    for (size_t i = 0; i < counts.size(); ++i) {
        auto [good, amount] = counts[i];
        // For a good wanted twice with a minimum of 3, trashCount -1 gives max(2, 3) = 3,
        // trashCount 0 gives 2 and trashCount 2 gives 4. The minimum thus applies to wanted goods
        // only when trashCount is negative.
        if (trashCount < 0)
            amount = std::max(amount, GenerationItemsCountFor(*good));
        else
            amount += trashCount;
        // The extras are already among the copies, so the generator is told to add 0 of its own.
        const std::vector<Ref<Item>> copies(size_t(amount), good);
        order[i]->InitWith(copies, 0);
    }
}
