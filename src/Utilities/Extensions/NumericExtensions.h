#pragma once

#include "Engine/Math/Scalar.h"
#include "Engine/Math/Vector.h"

#include <cmath>
#include <concepts>
#include <type_traits>
#include <utility>

namespace Quib::Extensions {

namespace impl {
/// Orders as the game's comparisons do: a NaN comes before every number.
template <class T>
bool Below(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(a) && !std::isnan(b);
    }
    return a < b;
}
} // namespace impl

/// Numbers clamp with the engine's Clamp: the bounds may come in either order, a NaN value gives the lower bound and a
/// NaN bound is no bound.
using ::Clamp;
/// Other ordered values, with the bounds in either order as well.
template <std::totally_ordered T>
requires(!std::is_arithmetic_v<T>) T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (max < min)
        std::swap(min, max);
    return value < min ? min : max < value ? max : value;
}
/// min when value comes below min (a NaN does), else value.
template <std::totally_ordered T>
T ClampMin(T value, std::type_identity_t<T> min) {
    return impl::Below(value, min) ? min : value;
}
/// max when value comes above max, else value (a NaN stays NaN).
template <std::totally_ordered T>
T ClampMax(T value, std::type_identity_t<T> max) {
    return impl::Below(max, value) ? max : value;
}
/// Clamped to 0..1; NaN gives 0.
using ::Clamp01;
inline double Clamp01(double value) {
    return ::Clamp(value, 0.0, 1.0);
}

/// The value cut toward zero to tail decimal places, in floats (3.14159 with 2 gives 3.14).
float Cut(float value, int tail);
/// The nearest multiple of n, a tie going to the even multiple (12.5 to 5 gives 10). Dividing by 0 gives 0.
int RoundTo(float value, int n);
int RoundTo(int value, int n);
/// The ceiling: 2.1 gives 3, 2 gives 2, -1.5 gives -1.
int RoundUp(float value);
/// Truncated toward zero: -1.5 gives -1.
int RoundDown(float value);
inline bool IsEven(int value) {
    return (value & 1) == 0;
}
inline bool IsOdd(int value) {
    return (value & 1) != 0;
}
/// value carried from sourceFrom..sourceTo onto destFrom..destTo without clamping. With both starts at 0 the map is
/// the ratio destTo / sourceTo, and 0 maps to 0 even over an empty source range.
float Map(float value, float sourceFrom, float sourceTo, float destFrom, float destTo);

inline Vector2 ToVector2(float v) {
    return Vector2(v);
}
inline Vector3 ToVector3(float v) {
    return Vector3(v);
}
inline Vector4 ToVector4(float v) {
    return Vector4(v);
}

/// value + add, held at the int range's nearer end when it would overflow.
int SafePlus(int value, int add);
/// value - remove, held at the int range's nearer end when it would overflow.
int SafeMinus(int value, int remove);
/// value * multiplier, held at the largest int when the true product is above the range and at the smallest when it is
/// below.
int SafeMultiply(int value, int multiplier);
/// Whole milliseconds, truncated toward zero.
int SecondsToMilliseconds(float seconds);

} // namespace Quib::Extensions
