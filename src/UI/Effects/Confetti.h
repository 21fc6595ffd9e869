#pragma once

#include "Engine/Particles/ParticleSystem.h"

/// The interface's celebration: a root particle system with a left and a right cannon whose cones sweep inwards
/// and whose launch speed changes over one burst.
class Confetti : public Component {
public:
    static void Describe(Fields<Confetti>& fields);

    /// Fires one burst, restarting a running one from its first state.
    void Show();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<ParticleSystem> _rootParticle;
    Ref<ParticleSystem> _leftParticle;
    Ref<ParticleSystem> _rightParticle;
    float _leftEndAngle = 0; ///< degrees about the depth axis at the end of a burst
    float _rightEndAngle = 0; ///< degrees about the depth axis at the end of a burst
    float _endVelocity = 0; ///< units per second at the end of a burst

    float _initialVelocity = 0;
    float _leftInitialRotation = 0;
    float _rightInitialRotation = 0;
    float _duration = 0; ///< seconds
};
