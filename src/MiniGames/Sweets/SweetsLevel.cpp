/*
 * Supplies the result screen of the candy levels: a box cloned from the shared template, and the
 * base level's generator with its view variants turned off.
 */
#include "MiniGames/Sweets/SweetsLevel.h"

#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/ResultBoxTemplate.h"

// The order is ignored, so each order gets the same kind of box.
TargetBox& SweetsLevel::CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder&) {
    return CloneResultBox(ResultBoxTemplate::CandiesBox, boxesRoot);
}

Ref<ItemsGenerator> SweetsLevel::PrepareFinalOrderContentGenerator(TargetBox& box,
                                                                   std::span<const Ref<Item>> targetSamples,
                                                                   const PhysicsMaterial& samplesMaterial) {
    Ref<ItemsGenerator> generator = BaseLevel::PrepareFinalOrderContentGenerator(box, targetSamples, samplesMaterial);
    generator->SetItemsViewVariantsEnabled(false);
    return generator;
}
