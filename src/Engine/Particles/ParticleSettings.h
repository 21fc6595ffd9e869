#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Curve.h"
#include "Engine/Particles/ColorGradient.h"
#include "Engine/Particles/ValueRange.h"

#include <vector>

/// Where live particles are kept: moving with the system's transform, or left where they were born.
enum class SimulationSpace { Local, World };

/// How a particle's quad faces the camera.
enum class BillboardMode {
    Facing, ///< square to the camera, turned by the particle's rotation
    Stretched, ///< along the particle's velocity as seen by the camera, longer the faster it goes
    Horizontal, ///< flat in the xz plane of the simulation space
    Vertical, ///< upright, turned about y toward the camera
};

/// The system as a whole and the values each particle starts with.
struct ParticleMain {
    float duration = 5.0f; ///< seconds of one emission cycle
    bool looping = true;
    /// Plays whenever the system becomes enabled on an active object, as when it is first made.
    bool playOnEnable = true;
    ValueRange startDelay{0.0f}; ///< seconds from Play to the first emission
    ValueRange startLifetime{5.0f}; ///< seconds
    ValueRange startSpeed{5.0f}; ///< units per second along the shape's direction
    ValueRange startSize{1.0f}; ///< units across
    ValueRange startRotation{0.0f}; ///< degrees
    ColorRange startColor{Color::White};
    /// Multiple of the world's gravity of 9.81 units per second squared, downward in the world.
    float gravityModifier = 0.0f;
    SimulationSpace space = SimulationSpace::Local;
    float simulationSpeed = 1.0f; ///< factor on the time the system sees
    bool unscaledTime = false; ///< runs on real time, also when the game's time scale is 0
    int maxParticles = 1000;

    static void Describe(Fields<ParticleMain>& fields);
};

/// A number of particles emitted at once, at a time of the cycle and optionally repeated.
struct ParticleBurst {
    float time = 0.0f; ///< seconds into the cycle, below its duration
    int count = 30;
    int cycles = 1; ///< times it fires per cycle; 0 repeats it until the cycle ends
    float interval = 0.01f; ///< seconds between repeats

    static void Describe(Fields<ParticleBurst>& fields);
};

struct ParticleEmission {
    bool enabled = true;
    float rateOverTime = 10.0f; ///< particles per second
    std::vector<ParticleBurst> bursts;

    static void Describe(Fields<ParticleEmission>& fields);
};

/// Changes over each particle's life; curve and gradient times run from 0 at birth to 1 at death.
struct ParticleOverLifetime {
    bool sizeEnabled = false;
    Curve size; ///< multiple of the start size
    bool colorEnabled = false;
    ColorGradient color; ///< multiplies the start colour
    ValueRange rotationSpeed{0.0f}; ///< degrees per second, drawn at birth

    static void Describe(Fields<ParticleOverLifetime>& fields);
};

/// A short ribbon behind each particle through the positions it passed.
struct ParticleTrails {
    static constexpr int MaxPoints = 16;

    bool enabled = false;
    float lifetime = 0.3f; ///< seconds a passed position stays in the ribbon
    float minVertexDistance = 0.1f; ///< units moved before a new position is kept
    int maxPoints = 8; ///< positions kept per particle, 1..MaxPoints, the particle itself not counted
    float widthMultiplier = 1.0f; ///< units, or a multiple of the particle's size with sizeAffectsWidth
    bool sizeAffectsWidth = true;
    Curve widthOverTrail; ///< multiple of the width from the particle (0) to the tail (1); empty is 1
    bool inheritParticleColor = true;
    ColorGradient colorOverTrail; ///< multiplies the colour from the particle (0) to the tail (1)

    static void Describe(Fields<ParticleTrails>& fields);
};

/// What the drawing needs beyond the particles: the looks are the renderer's to interpret.
struct ParticleRenderSettings {
    Ref<Object> material; ///< the particles' material asset; empty draws untextured quads
    Ref<Object> trailMaterial; ///< empty uses material
    BillboardMode mode = BillboardMode::Facing;
    float lengthScale = 2.0f; ///< Stretched: length as a multiple of the size
    float speedScale = 0.0f; ///< Stretched: extra length per unit of speed
    int sortingOrder = 0; ///< among transparent things at the same depth, higher draws later

    static void Describe(Fields<ParticleRenderSettings>& fields);
};
