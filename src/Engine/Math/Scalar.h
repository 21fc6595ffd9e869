#pragma once

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

inline constexpr float Pi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float Deg2Rad = Pi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float Rad2Deg = 180.0f / Pi;
/// The smallest positive float; `x > Epsilon` means "x is above zero, even as a denormal".
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Clamps value into the interval between the bounds, given in either order. A NaN bound is no bound; a NaN value
/// gives the lower bound (the upper one if that is all there is, else 0), so NaN never comes out of a clamp.
template <typename T>
requires std::is_arithmetic_v<T> T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (max < min)
        std::swap(min, max);
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value))
            return !std::isnan(min) ? min : !std::isnan(max) ? max : T(0);
    }
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

/// Clamps into [0, 1]; NaN gives 0.
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Interpolates from a to b with t clamped to [0, 1]; exact at both ends, and a when a == b.
inline float Lerp(float a, float b, float t) {
    return std::lerp(a, b, Clamp01(t));
}
/// As Lerp, but t may run outside [0, 1] to extrapolate.
inline float LerpUnclamped(float a, float b, float t) {
    return std::lerp(a, b, t);
}
/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
/// Interpolates from `from` to `to` with t clamped to [0, 1], easing in and out (zero slope at both ends).
float SmoothStep(float from, float to, float t);

/// Wraps t into [0, length); a length of 0 or less, or a t that is NaN or infinite, gives 0.
float Repeat(float t, float length);
/// Runs t back and forth over [0, length]: 0 at t = 0, length at t = length, 0 again at 2 * length.
float PingPong(float t, float length);

/// Steps current toward target by at most maxDelta without passing it; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
/// Shortest signed difference from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Interpolates between angles in degrees along the shortest way, t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
/// Follows target like a critically damped spring that arrives in about smoothTime seconds, never overshooting.
/// velocity is the caller's state between calls (units per second); maxSpeed caps it. A deltaTime of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// Equal within a millionth of the larger magnitude (and within a few denormals near zero).
bool Approximately(float a, float b);
/// 1 for zero and positive values (and NaN), -1 for negative ones.
inline float Sign(float value) {
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Rounds to the nearest whole number; a tie goes to the even one (0.5 gives 0, 1.5 gives 2, -2.5 gives -2).
float Round(float value);
/// Truncates toward zero; NaN gives 0 and values beyond the int range give its nearest end.
int ToIntSaturated(float value);
/// Truncates toward zero; NaN gives 0 and values beyond the int range give its nearest end.
int ToIntSaturated(double value);
/// Round, then ToIntSaturated.
inline int RoundToInt(float value) {
    return ToIntSaturated(Round(value));
}
inline int FloorToInt(float value) {
    return ToIntSaturated(std::floor(value));
}
inline int CeilToInt(float value) {
    return ToIntSaturated(std::ceil(value));
}
