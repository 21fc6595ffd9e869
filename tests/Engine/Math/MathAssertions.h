/*
 * Gives the math tests comparisons with a tolerance that return a gtest AssertionResult, so a
 * failed EXPECT_TRUE prints both values instead of just "false". The Show overloads make the text
 * and the Near and SameRotation functions do the comparing. The Show overloads for vectors must
 * stay above the Near template: its later lookup by argument type searches namespace glm, not the
 * global namespace.
 */
#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/Rotation.h"

inline std::string Show(const Vector2& v) {
    return fmt::format("({}, {})", v.x, v.y);
}
inline std::string Show(const Vector3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
inline std::string Show(const Vector4& v) {
    return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
}
inline std::string Show(const Quaternion& q) {
    return fmt::format("(w {}, x {}, y {}, z {})", q.w, q.x, q.y, q.z);
}
inline std::string Show(const Color& c) {
    return fmt::format("(r {}, g {}, b {}, a {})", c.r, c.g, c.b, c.a);
}

template <glm::length_t N>
testing::AssertionResult Near(const glm::vec<N, float>& actual, const glm::vec<N, float>& expected,
                              float tolerance = 1e-5f) {
    // The comparison is negated on purpose: a NaN difference makes "<=" false and so fails the
    // check, where a plain "> tolerance" would let it pass. Two equal infinities fail too, as
    // their difference is NaN.
    for (glm::length_t i = 0; i < N; ++i)
        if (!(std::abs(actual[i] - expected[i]) <= tolerance))
            return testing::AssertionFailure()
                   << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
    return testing::AssertionSuccess();
}

/// Two quaternions are the same rotation when they are equal up to sign.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                             float tolerance = 1e-5f) {
    // A negative dot product means the two lie in opposite halves of quaternion space, so one is
    // negated before the components are compared. Without this, q and -q would be reported as
    // different.
    const float sign = glm::dot(actual, expected) < 0.0f ? -1.0f : 1.0f;
    const Quaternion a = actual * sign;
    for (int i = 0; i < 4; ++i)
        if (!(std::abs(a[i] - expected[i]) <= tolerance))
            return testing::AssertionFailure() << Show(actual) << " is not the rotation " << Show(expected);
    return testing::AssertionSuccess();
}

inline testing::AssertionResult Near(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    // Success is what has to be proved here, so a NaN channel falls through to the failure.
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

template <glm::length_t N>
bool HasNaN(const glm::vec<N, float>& v) {
    for (glm::length_t i = 0; i < N; ++i)
        if (std::isnan(v[i]))
            return true;
    return false;
}
