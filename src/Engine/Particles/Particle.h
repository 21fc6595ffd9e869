#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

#include <algorithm>
#include <cstdint>
#include <optional>

/// One live particle. Positions and velocities are in the system's simulation space: the system's local space, or
/// the world. The game may read and write every field; a remaining lifetime of 0 or less removes the particle at
/// the next step.
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f}; ///< units per second
    float rotation = 0.0f; ///< degrees about the axis toward the viewer
    float angularVelocity = 0.0f; ///< degrees per second
    float size = 1.0f; ///< units across at birth, before size over lifetime
    Color color = Color::White; ///< before colour over lifetime
    float lifetime = 1.0f; ///< seconds it was born to live
    float remainingLifetime = 1.0f; ///< seconds
    uint32_t randomSeed = 0; ///< fixed for the particle's life, for looks that vary per particle

    /// 0 at birth, 1 at death.
    float NormalizedAge() const {
        return lifetime > 0.0f ? std::clamp(1.0f - remainingLifetime / lifetime, 0.0f, 1.0f) : 1.0f;
    }
};

/// What Emit may set instead of the system's start values and shape.
struct EmitOptions {
    /// In the simulation space; replaces the shape's point unless applyShapeToPosition adds the shape's spread.
    std::optional<Vector3> position;
    bool applyShapeToPosition = false;
    std::optional<Vector3> velocity; ///< in the simulation space; replaces the shape's direction times the speed
    std::optional<float> size;
    std::optional<float> lifetime;
    std::optional<float> rotation;
    std::optional<Color> color;
};

/// One particle as drawn: a quad centred on position, in the system's simulation space (see
/// ParticleSystem::SimulationToWorld).
struct ParticleQuad {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f}; ///< for stretched quads
    float size = 1.0f; ///< units across, size over lifetime applied
    float rotation = 0.0f; ///< degrees about the axis toward the viewer
    Color color = Color::White; ///< colour over lifetime applied
};

/// One point of a trail's ribbon, in the simulation space.
struct TrailVertex {
    Vector3 position{0.0f};
    float width = 0.0f; ///< units across
    Color color = Color::White;
};

/// The vertices of one particle's trail: from the particle itself to the tail.
struct TrailStrip {
    uint32_t first = 0;
    uint32_t count = 0; ///< 2 or more
};
