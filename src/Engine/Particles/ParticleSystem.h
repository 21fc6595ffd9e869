#pragma once

#include "Engine/Math/Random.h"
#include "Engine/Particles/EmissionShape.h"
#include "Engine/Particles/Particle.h"
#include "Engine/Particles/ParticleSettings.h"
#include "Engine/Scene/Component.h"

#include <array>
#include <span>
#include <vector>

/// Emits, moves and retires particles, stepped once a frame after late update. Settings may be changed at any
/// time through the records below and apply from the next step. Only enabled systems on active objects step.
/// Playing, stopping and clearing "with children" also reach every active system below this one.
class ParticleSystem : public Component {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Raised once per play, in the step in which the system has stopped emitting (by Stop, or at the end of a
    /// cycle that does not loop) and its last particle is gone.
    Event<ParticleSystem&> Stopped;

    ParticleMain& Main() { return _main; }
    const ParticleMain& Main() const { return _main; }
    ParticleEmission& Emission() { return _emission; }
    const ParticleEmission& Emission() const { return _emission; }
    EmissionShape& Shape() { return _shape; }
    const EmissionShape& Shape() const { return _shape; }
    ParticleOverLifetime& OverLifetime() { return _overLifetime; }
    const ParticleOverLifetime& OverLifetime() const { return _overLifetime; }
    ParticleTrails& Trails() { return _trails; }
    const ParticleTrails& Trails() const { return _trails; }
    ParticleRenderSettings& Render() { return _render; }
    const ParticleRenderSettings& Render() const { return _render; }

    /// Starts a cycle from its beginning; a system that is already emitting goes on as it is. Live particles stay.
    void Play(bool withChildren = true);
    /// Ends emission; live particles finish their lives unless clear removes them now.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle; emission goes on if it was going.
    void Clear(bool withChildren = true);
    /// Emits count particles now from the shape with the start values, whether playing or not, up to the maximum.
    void Emit(int count);
    void Emit(const EmitOptions& options, int count = 1);

    /// From Play until Stop, or until the last particle of a cycle that does not loop is gone.
    bool IsPlaying() const { return _playing; }
    /// Emitting, or waiting for its start delay.
    bool IsEmitting() const { return _emitting; }
    /// Emitting or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    /// Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    int ParticleCount() const { return int(_particles.size()); }
    int MaxParticles() const { return _main.maxParticles; }
    /// The live particles, oldest first, for reading and writing.
    std::span<Particle> Particles();
    std::span<const Particle> Particles() const { return _particles; }

    /// The generator's seed; 0 (the default) draws one from the shared generator when the system is made.
    uint32_t Seed() const { return _seed; }
    /// Restarts the system's generator from seed (0 draws one from the shared generator).
    void SetSeed(uint32_t seed);

    /// The live particles as quads in the simulation space, oldest first; valid until the system next changes.
    std::span<const ParticleQuad> Billboards() const;
    /// The trails of the live particles, when trails are on; valid until the system next changes.
    std::span<const TrailStrip> TrailStrips() const;
    std::span<const TrailVertex> TrailVertices() const;
    /// From the simulation space to the world: the transform's matrix for local simulation, else identity.
    Matrix4 SimulationToWorld() const;

    /// False while the system sits under a canvas, which draws it in its own order in place of the cameras.
    bool DrawnByCameras() const { return _drawnByCameras; }
    void SetDrawnByCameras(bool drawn) { _drawnByCameras = drawn; }

    /// Enabled systems on active objects, in the order they were enabled: what steps and draws.
    static std::span<const Ref<ParticleSystem>> Enabled();

    /// Advances the system by seconds of its own time (already scaled); the particles phase calls it.
    void Simulate(float seconds);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrailHistory {
        std::array<Vector3, ParticleTrails::MaxPoints> points;
        std::array<float, ParticleTrails::MaxPoints> times; ///< the system clock when each point was kept
        int count = 0; ///< oldest first
    };
    /// Where emission happens: the emitter's matrix into the simulation space.
    struct EmitFrame {
        Matrix4 toSimulation{1.0f};
    };

    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void StopSelf(bool clear);
    void ClearSelf();
    void EmitOverStep(float seconds);
    EmitFrame FrameAt(float stepFraction) const;
    void Spawn(const EmitFrame& frame, float age, const EmitOptions* options = nullptr);
    void Advance(Particle& particle, float seconds, const Vector3& gravity) const;
    Vector3 Gravity() const;
    void RemoveDead();
    void KeepTrailPoints();
    void Changed() { ++_version; }
    void Build() const;

    ParticleMain _main;
    ParticleEmission _emission;
    EmissionShape _shape;
    ParticleOverLifetime _overLifetime;
    ParticleTrails _trails;
    ParticleRenderSettings _render;
    uint32_t _seed = 0;

    Random _random;
    std::vector<Particle> _particles;
    std::vector<TrailHistory> _trailHistories; ///< one per particle while trails are on
    bool _playing = false;
    bool _emitting = false;
    bool _stopNoticeDue = false;
    float _time = 0.0f; ///< seconds into the cycle
    float _delayLeft = 0.0f; ///< seconds of start delay still to wait
    float _rateCarry = 0.0f; ///< fraction of a particle owed by the rate
    double _clock = 0.0; ///< seconds simulated since the system was made
    Vector3 _lastEmitterPosition{0.0f}; ///< world position at the previous step, to spread births along a move
    bool _hasLastEmitterPosition = false;
    uint64_t _version = 1;
    bool _drawnByCameras = true;

    mutable uint64_t _builtVersion = 0;
    mutable std::vector<ParticleQuad> _quads;
    mutable std::vector<TrailStrip> _strips;
    mutable std::vector<TrailVertex> _trailVertices;
};
