#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"

namespace Quib::AnimatorStateMachine {

/// A target for clip events: a clip event named "InvokeParticleSystem" on the animator of its own object plays the
/// particle system. It hears the animator while enabled.
class AnimationEventParticleSystemInvoker : public Component {
public:
    static constexpr const char* EventName = "InvokeParticleSystem";

    static void Describe(Fields<AnimationEventParticleSystemInvoker>& fields);

    /// Plays the particle system, when there is one.
    void InvokeParticleSystem();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClipEvent(const ClipEvent& clipEvent);

    Ref<ParticleSystem> _particleSystem;
    Ref<Animator> _animator;
};

} // namespace Quib::AnimatorStateMachine
