#include "Engine/Math/Random.h"

#include "Engine/Core/RunState.h"

#include <bit>
#include <cmath>

#include "Engine/Math/Scalar.h"

namespace {

// Points this near the centre are redrawn before they are pushed out to the sphere, so rounding cannot bias them.
constexpr float MinSqrRadius = 1e-4f;
constexpr float Max24Bit = 16777215.0f;

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

Random& Random::Shared() {
    static RunStatic<Random> shared;
    return *shared;
}

void Random::Reseed(std::uint64_t seed) {
    const std::uint64_t first = SplitMix64(seed);
    const std::uint64_t second = SplitMix64(seed);
    _state.words = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
                    static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
}

void Random::SetState(const State& state) {
    // The all-zero state is the one the generator can never leave.
    if (state.words == State{}.words)
        Reseed(0);
    else
        _state = state;
}

std::uint32_t Random::Next() {
    auto& s = _state.words;
    const std::uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

float Random::Value() {
    return static_cast<float>(Next() >> 8) / Max24Bit;
}

float Random::Range(float a, float b) {
    const float t = Value();
    if (t == 1.0f)
        return b;
    // Written out rather than std::lerp, whose formula differs between standard libraries.
    const float offset = (b - a) * t;
    return Clamp(a + offset, a, b);
}

int Random::Range(int a, int b) {
    if (a == b)
        return a;
    const auto span =
        static_cast<std::uint32_t>(a < b ? static_cast<std::int64_t>(b) - a : static_cast<std::int64_t>(a) - b);
    // Multiply-shift with rejection of the few low products that would favour some results.
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = static_cast<std::uint64_t>(Next()) * span;
    }
    const auto offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(a < b ? a + offset : a - offset);
}

// Each draw is its own statement: the order in which a call's arguments are evaluated differs between compilers, and
// the stream must not.

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Vector3 point(x, y, z);
        if (SqrMagnitude(point) <= 1.0f)
            return point;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Vector3 point(x, y, z);
        const float sqrRadius = SqrMagnitude(point);
        if (sqrRadius <= 1.0f && sqrRadius > MinSqrRadius)
            return point / std::sqrt(sqrRadius);
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const Vector2 point(x, y);
        if (SqrMagnitude(point) <= 1.0f)
            return point;
    }
}

Quaternion Random::RotationUniform() {
    // A uniform point on the unit sphere in four dimensions is a uniform rotation.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const float w = Range(-1.0f, 1.0f);
        const Vector4 point(x, y, z, w);
        const float sqrRadius = SqrMagnitude(point);
        if (sqrRadius <= 1.0f && sqrRadius > MinSqrRadius) {
            const Vector4 unit = point / std::sqrt(sqrRadius);
            return Quaternion(unit.w, unit.x, unit.y, unit.z);
        }
    }
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float hue = Range(hueMin, hueMax);
    const float saturation = Range(saturationMin, saturationMax);
    const float value = Range(valueMin, valueMax);
    const float alpha = Range(alphaMin, alphaMax);
    return HSVToRGB({hue, saturation, value}, alpha);
}
