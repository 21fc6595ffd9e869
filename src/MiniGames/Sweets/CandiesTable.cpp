/*
 * Gives each generator one kind of candy, the wanted kinds first and random others for the
 * generators left over.
 */
#include "MiniGames/Sweets/CandiesTable.h"

#include "Engine/System/Log.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Utilities/Extensions/ArrayExtensions.h"

REGISTER_COMPONENT(CandiesTable, ItemsSizeBasedTable);

void CandiesTable::Describe(Fields<CandiesTable>&) {}

void CandiesTable::InitGenerators(std::span<const Ref<Item>> targetItems, int) {
    DeinitGenerators();
    std::vector<Ref<ItemsGenerator>> generators = GetItemsGenerators();
    // Only the local copy is shuffled, so wanted kinds land on different generators while the
    // table's own list keeps its order.
    Quib::Extensions::Shuffle(generators);

    std::vector<Ref<Item>> kinds;
    for (const auto& [kind, count] : SeparateItems(targetItems))
        kinds.push_back(kind);
    if (kinds.size() > generators.size()) {
        Log::Error("[CandiesTable] {0} has {1} generators for {2} kinds of candy", Owner().Name(), generators.size(),
                   kinds.size());
        kinds.resize(generators.size());
    }
    // Five generators and three wanted kinds leave 2 spare, filled with two different unwanted
    // candies.
    const int spare = int(generators.size() - kinds.size());
    if (spare > 0)
        for (const Ref<Item>& other :
             Quib::Extensions::GetRandom(GetTrashItems(ItemCategory::Candies, targetItems), spare, false))
            kinds.push_back(other);

    for (size_t i = 0; i < kinds.size(); ++i) {
        // The number of copies comes from the candy itself; the count found by SeparateItems is
        // dropped above.
        const std::vector<Ref<Item>> copies(size_t(GenerationItemsCountFor(*kinds[i])), kinds[i]);
        generators[i]->InitWith(copies, 0);
    }
}
