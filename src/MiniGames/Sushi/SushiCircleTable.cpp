/*
 * Links the belt's generator with the level: it tells the generator how many plates to fill with
 * other goods and hands tap questions on to it. The generator is looked up on each call; without
 * one, InitWith does nothing and both checks answer false.
 */
#include "MiniGames/Sushi/SushiCircleTable.h"

#include "MiniGames/Sushi/SushiCircleGenerator.h"

#include <algorithm>

REGISTER_COMPONENT(SushiCircleTable, SingleGeneratorTable);

void SushiCircleTable::Describe(Fields<SushiCircleTable>&) {}

SushiCircleGenerator* SushiCircleTable::Generator() const {
    for (const Ref<ItemsGenerator>& generator : GetItemsGenerators())
        if (auto* sushi = dynamic_cast<SushiCircleGenerator*>(generator.Get()))
            return sushi;
    return nullptr;
}

void SushiCircleTable::InitWith(std::span<const Ref<Item>> targetItems, int) {
    SushiCircleGenerator* generator = Generator();
    if (!generator)
        return;
    // With 10 placeholders and 4 targets, 6 are left for trash; with more targets than
    // placeholders the count stops at 0.
    const int trash = std::max(0, generator->PlaceholdersCount() - int(targetItems.size()));
    generator->InitWith(targetItems, trash);
    GeneratorsTutorialInit(targetItems);
    TryShowTutorial();
}

bool SushiCircleTable::CheckItem(Item& item) {
    SushiCircleGenerator* generator = Generator();
    return generator && generator->CheckItem(item);
}

bool SushiCircleTable::IsTaken(const Item& item) const {
    const SushiCircleGenerator* generator = Generator();
    return generator && generator->IsTaken(item);
}
