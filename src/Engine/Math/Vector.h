#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Math/Scalar.h"

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Vectors no longer than this have no direction: normalising one gives zero.
inline constexpr float MinNormalLength = 1e-5f;

namespace Vec2 {
inline constexpr Vector2 Zero{0.0f, 0.0f};
inline constexpr Vector2 One{1.0f, 1.0f};
inline constexpr Vector2 Up{0.0f, 1.0f};
inline constexpr Vector2 Down{0.0f, -1.0f};
inline constexpr Vector2 Left{-1.0f, 0.0f};
inline constexpr Vector2 Right{1.0f, 0.0f};
} // namespace Vec2

/// Left-handed, y up: forward is +z and right is +x.
namespace Vec3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};
} // namespace Vec3

namespace Vec2Int {
inline constexpr Vector2Int Zero{0, 0};
inline constexpr Vector2Int One{1, 1};
inline constexpr Vector2Int Up{0, 1};
inline constexpr Vector2Int Down{0, -1};
inline constexpr Vector2Int Left{-1, 0};
inline constexpr Vector2Int Right{1, 0};
} // namespace Vec2Int

namespace Vec3Int {
inline constexpr Vector3Int Zero{0, 0, 0};
inline constexpr Vector3Int One{1, 1, 1};
inline constexpr Vector3Int Up{0, 1, 0};
inline constexpr Vector3Int Down{0, -1, 0};
inline constexpr Vector3Int Left{-1, 0, 0};
inline constexpr Vector3Int Right{1, 0, 0};
inline constexpr Vector3Int Forward{0, 0, 1};
inline constexpr Vector3Int Back{0, 0, -1};
} // namespace Vec3Int

template <glm::length_t N, glm::qualifier Q>
float Dot(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return glm::dot(a, b);
}

/// Numerically the usual cross product; in our left-handed space Cross(Right, Up) is Forward.
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return glm::cross(a, b);
}

template <glm::length_t N, glm::qualifier Q>
float SqrMagnitude(const glm::vec<N, float, Q>& v) {
    return glm::dot(v, v);
}

template <glm::length_t N, glm::qualifier Q>
float Magnitude(const glm::vec<N, float, Q>& v) {
    return std::sqrt(glm::dot(v, v));
}

template <glm::length_t N, glm::qualifier Q>
float Distance(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return Magnitude(b - a);
}

/// The unit vector along v; zero when v is no longer than MinNormalLength or holds a NaN or an infinity.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Normalized(glm::vec<N, float, Q> v) {
    float length = Magnitude(v);
    if (std::isinf(length)) {
        // The squared length overflowed; bring the largest component to 1 and measure again.
        float largest = 0.0f;
        for (glm::length_t i = 0; i < N; ++i)
            largest = std::max(largest, std::abs(v[i]));
        v /= largest;
        length = Magnitude(v);
    }
    if (!(length > MinNormalLength))
        return glm::vec<N, float, Q>(0.0f);
    return v / length;
}

/// Component-wise product.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Scale(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b) {
    return a * b;
}

/// Interpolates component-wise, exact at both ends; t may run outside [0, 1].
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> LerpUnclamped(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b, float t) {
    glm::vec<N, float, Q> result;
    for (glm::length_t i = 0; i < N; ++i)
        result[i] = std::lerp(a[i], b[i], t);
    return result;
}

/// Interpolates component-wise with t clamped to [0, 1].
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Lerp(const glm::vec<N, float, Q>& a, const glm::vec<N, float, Q>& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Steps current toward target by at most maxDistance without passing it; a negative maxDistance moves away.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> MoveTowards(const glm::vec<N, float, Q>& current, const glm::vec<N, float, Q>& target,
                                  float maxDistance) {
    const glm::vec<N, float, Q> delta = target - current;
    const float distance = Magnitude(delta);
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta * (maxDistance / distance);
}

/// v shortened to at most maxLength (a negative maxLength counts as 0); shorter vectors come back unchanged.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> ClampMagnitude(const glm::vec<N, float, Q>& v, float maxLength) {
    maxLength = std::max(maxLength, 0.0f);
    if (SqrMagnitude(v) <= maxLength * maxLength)
        return v;
    return Normalized(v) * maxLength;
}

/// Unsigned angle between two directions in degrees, in [0, 180]; 0 when either has no direction.
template <glm::length_t N, glm::qualifier Q>
float Angle(const glm::vec<N, float, Q>& from, const glm::vec<N, float, Q>& to) {
    const glm::vec<N, float, Q> a = Normalized(from);
    const glm::vec<N, float, Q> b = Normalized(to);
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f)
        return 0.0f;
    // Half-angle form: precise for nearly equal and nearly opposite directions, where acos is not.
    return 2.0f * std::atan2(Magnitude(a - b), Magnitude(a + b)) * Rad2Deg;
}

/// Angle from `from` to `to` in degrees, in [-180, 180], positive when it turns like a positive rotation about axis
/// (so SignedAngle(Forward, Right, Up) is 90).
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

/// Angle from `from` to `to` in degrees, in [-180, 180], positive when it turns +x toward +y.
inline float SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

/// The part of v along onNormal (which need not be unit length); zero when onNormal has no direction.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Project(const glm::vec<N, float, Q>& v, const glm::vec<N, float, Q>& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    if (!(sqrLength > MinNormalLength * MinNormalLength))
        return glm::vec<N, float, Q>(0.0f);
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

/// v with its part along planeNormal removed.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> ProjectOnPlane(const glm::vec<N, float, Q>& v, const glm::vec<N, float, Q>& planeNormal) {
    return v - Project(v, planeNormal);
}

/// Mirrors direction off a surface; normal must be unit length.
template <glm::length_t N, glm::qualifier Q>
glm::vec<N, float, Q> Reflect(const glm::vec<N, float, Q>& direction, const glm::vec<N, float, Q>& normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
}
