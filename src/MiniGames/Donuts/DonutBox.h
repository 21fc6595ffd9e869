#pragma once

#include "Engine/Core/Routine.h"
#include "Items/Boxes/TargetBox.h"

#include <vector>

class DonutGenerator;
class ParticleSystem;

/// The donut level's own box: it stands with the table and completes when the bolts are sorted, after which the
/// bolts and donuts shrink away in a burst.
class DonutBox : public TargetBox {
public:
    static void Describe(Fields<DonutBox>& fields);

    /// Seconds between the solving move and the bolts shrinking away.
    static constexpr float ClearDelay = 0.7f;
    /// Seconds the bolts' parts and the donuts take to shrink.
    static constexpr float PartsShrinkTime = 0.1f;
    static constexpr float DonutsShrinkTime = 0.2f;

    /// Completes the box's collection now and clears the layout away shortly after.
    void CompleteLevel();
    /// The box is part of the table and stays where it stands.
    void PrepareForAnimateIn(float delay) override;
    /// Wants every donut of the order until it completes, and the heads-up display shows every kind.
    UiOptions TargetsUiOptions() const override { return UiOptions::ShowAllItems; }

private:
    Routine ClearAway();

    std::vector<Ref<Transform>> _destroyedObjects;
    Ref<ParticleSystem> _disableParticle;
    Ref<DonutGenerator> _generator;
};
