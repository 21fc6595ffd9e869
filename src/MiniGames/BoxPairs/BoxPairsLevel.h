#pragma once

#include "MiniGames/BaseLevel.h"

/// The memory game: every ordered good hides in two lidded boxes, and the player opens them two at a time until
/// every pair is found. The heads-up display shows no counters; the customer gets the first good, large.
class BoxPairsLevel : public BaseLevel {
public:
    /// Uniform local scale of the good in the result box.
    static constexpr float ResultItemScale = 1.5f;

    BoxPairsLevel();

    std::string TrackingName() const override { return "box_pairs"; }
    /// The first sample alone, turned to face the customer's camera and posed by its size data.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;
};
