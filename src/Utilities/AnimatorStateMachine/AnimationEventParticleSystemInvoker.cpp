/*
 * Lets an animation clip start a particle effect: while enabled it listens to the animator on its
 * own object, and a clip event with the matching name plays the assigned system.
 * InvokeParticleSystem can also be called directly, without an animator.
 */
#include "Utilities/AnimatorStateMachine/AnimationEventParticleSystemInvoker.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib::AnimatorStateMachine {

REGISTER_COMPONENT(AnimationEventParticleSystemInvoker, Component);

void AnimationEventParticleSystemInvoker::Describe(Fields<AnimationEventParticleSystemInvoker>& fields) {
    fields.Add("_particleSystem", &AnimationEventParticleSystemInvoker::_particleSystem);
}

void AnimationEventParticleSystemInvoker::InvokeParticleSystem() {
    if (ParticleSystem* system = _particleSystem.Get())
        system->Play();
}

void AnimationEventParticleSystemInvoker::OnEnable() {
    // Without an animator the component stays enabled but hears nothing.
    _animator = GetComponent<Animator>();
    if (Animator* animator = _animator.Get())
        animator->ClipEventReached.Add(this, &AnimationEventParticleSystemInvoker::OnClipEvent);
}

void AnimationEventParticleSystemInvoker::OnDisable() {
    // Mirrors OnEnable; without it the next enabling would subscribe a second time and play the
    // system twice per event.
    if (Animator* animator = _animator.Get())
        animator->ClipEventReached.Remove(this, &AnimationEventParticleSystemInvoker::OnClipEvent);
    _animator = {};
}

void AnimationEventParticleSystemInvoker::OnClipEvent(const ClipEvent& clipEvent) {
    if (clipEvent.name == EventName)
        InvokeParticleSystem();
}

} // namespace Quib::AnimatorStateMachine
