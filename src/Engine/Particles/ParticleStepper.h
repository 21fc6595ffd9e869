#pragma once

#include "Engine/Scene/World.h"

#include <vector>

class ParticleSystem;

/// Steps every enabled particle system in the particles phase, in the order they were enabled. It is added to the
/// world when the first system is enabled.
class ParticleStepper final : public WorldSystem {
public:
    /// The current world's stepper, or nullptr when there is none yet.
    static ParticleStepper* Current();
    /// The current world's stepper, added on first use.
    static ParticleStepper& Require();

    void RunPhase(FramePhase phase) override;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    const std::vector<Ref<ParticleSystem>>& Systems() const { return _systems; }

private:
    std::vector<Ref<ParticleSystem>> _systems;
    std::vector<Ref<ParticleSystem>> _stepping; ///< kept between frames so that stepping allocates nothing
};
