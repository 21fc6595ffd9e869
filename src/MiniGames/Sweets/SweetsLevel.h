#pragma once

#include "MiniGames/BaseLevel.h"

/// The base of the candy kinds, whose order is handed over in the catalogue's candies box.
class SweetsLevel : public BaseLevel {
public:
    int FinalOrderItemsCount() const override { return 11; }
    float ResultScreenOrderOffsetY() const override { return 0.15f; }
    /// A copy of the candies box; its lid stays where the template has it.
    TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) override;
    /// Every candy in the box shows its template's own look.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;
};
