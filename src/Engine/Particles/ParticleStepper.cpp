/*
 * Keeps the enabled systems in a list and, in the particles phase, simulates a snapshot of it,
 * giving each system time by its own clock and speed. Current only looks for the stepper, while
 * Require creates a missing one.
 */
#include "Engine/Particles/ParticleStepper.h"

#include "Engine/Particles/ParticleSystem.h"

ParticleStepper* ParticleStepper::Current() {
    return World::Exists() ? World::Current().GetSystem<ParticleStepper>() : nullptr;
}

ParticleStepper& ParticleStepper::Require() {
    World& world = World::Current();
    if (ParticleStepper* stepper = world.GetSystem<ParticleStepper>())
        return *stepper;
    auto stepper = std::make_unique<ParticleStepper>();
    // Taken before the move, which leaves the pointer empty.
    ParticleStepper& added = *stepper;
    world.AddSystem(std::move(stepper));
    return added;
}

void ParticleStepper::Add(ParticleSystem& system) {
    _systems.emplace_back(&system);
}

void ParticleStepper::Remove(ParticleSystem& system) {
    // Also sweeps out entries whose system is gone.
    std::erase_if(_systems, [&](const Ref<ParticleSystem>& entry) { return entry.Get() == &system || !entry; });
}

void ParticleStepper::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Particles)
        return;
    // A stop notice may enable, disable or destroy systems; the ones enabled now wait for the next frame.
    _stepping.assign(_systems.begin(), _systems.end());
    World& world = World::Current();
    for (const Ref<ParticleSystem>& entry : _stepping) {
        ParticleSystem* system = entry.Get();
        // Asked again for each entry, since a system stepped earlier may have switched this one
        // off or destroyed it.
        if (!system || !system->IsActiveAndEnabled())
            continue;
        const ParticleMain& main = system->Main();
        float delta = main.unscaledTime ? world.UnscaledDeltaTime() : world.DeltaTime();
        // A negative speed counts as 0: the system is still stepped, but by no time.
        float seconds = delta * std::max(0.0f, main.simulationSpeed);
        World::Guard(*system, "particle step", [&] { system->Simulate(seconds); });
    }
    _stepping.clear();
}
