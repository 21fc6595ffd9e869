#pragma once

#include <array>
#include <cstdint>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

/// A small, fast seedable generator (xoshiro128**, seeded through SplitMix64). The same seed gives the same
/// numbers on every platform: draws use integer arithmetic and square roots only, never the trigonometric library.
class Random {
public:
    /// The generator's whole state, for saving and replaying a stream.
    struct State {
        std::array<std::uint32_t, 4> words{};
        bool operator==(const State&) const = default;
    };

    explicit Random(std::uint64_t seed = 0) { Reseed(seed); }

    /// The game's shared generator, one per run. Seed picks its stream; until then it runs from seed 0.
    static Random& Shared();
    /// Restarts the shared generator from seed.
    static void Seed(std::uint64_t seed) { Shared().Reseed(seed); }

    /// Restarts this generator from seed.
    void Reseed(std::uint64_t seed);
    State GetState() const { return _state; }
    void SetState(const State& state);

    /// 32 uniform random bits.
    std::uint32_t Next();
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// Uniform between a and b, both ends included, in either order; a when a == b.
    float Range(float a, float b);
    /// Uniform whole number from a up to b with b itself left out (a down to b when b < a); a when a == b.
    int Range(int a, int b);

    /// Uniform in the ball of radius 1.
    Vector3 InsideUnitSphere();
    /// Uniform on the sphere of radius 1.
    Vector3 OnUnitSphere();
    /// Uniform in the disc of radius 1.
    Vector2 InsideUnitCircle();
    /// Uniform over all rotations.
    Quaternion RotationUniform();
    /// A colour from hue, saturation, value and alpha each drawn uniformly from its range (see HSVToRGB).
    Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f, float saturationMax = 1.0f,
                   float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

private:
    State _state;
};
