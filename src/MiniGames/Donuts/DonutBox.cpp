/*
 * Finishes the donut level in two strands: CompleteLevel completes the collection at once, while
 * the routine it starts waits and then shrinks the listed parts and the donuts and plays the
 * particles.
 */
#include "MiniGames/Donuts/DonutBox.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Items/Item.h"
#include "MiniGames/Donuts/DonutGenerator.h"
#include "MiniGames/Donuts/DonutTargets.h"

REGISTER_COMPONENT(DonutBox, TargetBox);

void DonutBox::Describe(Fields<DonutBox>& fields) {
    fields.Add("_destroyedObjects", &DonutBox::_destroyedObjects);
    fields.Add("_disableParticle", &DonutBox::_disableParticle);
    fields.Add("_generator", &DonutBox::_generator);
}

void DonutBox::PrepareForAnimateIn(float) {}

void DonutBox::CompleteLevel() {
    StartRoutine(ClearAway());
    CompleteCollection();
}

Routine DonutBox::ClearAway() {
    co_await Seconds(ClearDelay);
    for (const Ref<Transform>& part : _destroyedObjects)
        if (Transform* live = part.Get())
            TweenScale(*live, 0.0f, PartsShrinkTime);
    // The layout is looked up after the wait, so the donuts that shrink are those of the layout
    // current at that time.
    if (DonutGenerator* generator = _generator.Get())
        if (DonutTargets* layout = generator->CurrentTarget())
            for (const Ref<Item>& donut : layout->Items())
                if (Item* live = donut.Get()) {
                    // A kinematic body ignores gravity and contacts, so the stacks do not tumble
                    // while they shrink.
                    live->SetIsKinematic(true);
                    TweenScale(live->GetTransform(), 0.0f, DonutsShrinkTime);
                }
    if (ParticleSystem* burst = _disableParticle.Get())
        burst->Play();
}
