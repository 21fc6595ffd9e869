/*
 * Steps a world's animators once a frame from a list that Add and Remove keep in enabling order.
 * Require creates the stepper on demand, while Current only looks it up and may return null.
 */
#include "Engine/Animation/AnimatorStepper.h"

#include "Engine/Animation/Animator.h"

AnimatorStepper* AnimatorStepper::Current() {
    return World::Exists() ? World::Current().GetSystem<AnimatorStepper>() : nullptr;
}

AnimatorStepper& AnimatorStepper::Require() {
    World& world = World::Current();
    if (AnimatorStepper* stepper = world.GetSystem<AnimatorStepper>())
        return *stepper;
    auto stepper = std::make_unique<AnimatorStepper>();
    // The reference is taken before the move, since the pointer is null afterwards; the heap
    // object itself stays put.
    AnimatorStepper& added = *stepper;
    world.AddSystem(std::move(stepper));
    return added;
}

void AnimatorStepper::Add(Animator& animator) {
    _animators.emplace_back(&animator);
}

void AnimatorStepper::Remove(Animator& animator) {
    // Entries whose animator is already gone are dropped in the same pass.
    std::erase_if(_animators, [&](const Ref<Animator>& entry) { return entry.Get() == &animator || !entry; });
}

void AnimatorStepper::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Animators)
        return;
    // Behaviours and clip events may enable, disable or destroy animators; new ones wait for the next frame.
    _stepping.assign(_animators.begin(), _animators.end());
    World& world = World::Current();
    for (const Ref<Animator>& entry : _stepping) {
        Animator* animator = entry.Get();
        // Checked right before each step, because an animator stepped earlier in this loop may
        // have disabled or destroyed this one.
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        float seconds = animator->UsesUnscaledTime() ? world.UnscaledDeltaTime() : world.DeltaTime();
        World::Guard(*animator, "animator step", [&] { animator->Update(seconds); });
    }
    _stepping.clear();
}
