#pragma once

#include "Engine/Math/Vector.h"

// Rotations follow the left-handed, y-up space: a positive angle about an axis turns clockwise when seen from the
// axis' tip. So positive yaw (about +y) turns +z toward +x, positive pitch (about +x) turns +z toward -y, and positive
// roll (about +z) turns +x toward +y. `rotation * v` rotates v; `a * b` applies b first, then a.

namespace Quat {
inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};
}

/// Rotation from Euler angles in degrees, applied about z, then x, then y (roll, pitch, yaw).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// The Euler angles in degrees, each in [0, 360), that Euler turns back into this rotation. At straight up or down
/// pitch, where only yaw minus (or plus) roll is fixed, roll reads as 0.
Vector3 EulerAngles(const Quaternion& rotation);

/// Rotation by degrees about axis (any length); identity when the axis has no direction.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Rotation that turns +z to forward and +y as near to up as it can. Identity when forward has no direction; the
/// shortest turn from +z when up is parallel to forward or has no direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::Up);
/// Shortest rotation that turns from's direction into to's; identity when either has no direction.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// As Slerp, but t may run outside [0, 1].
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Normalised linear interpolation along the shorter arc, t clamped to [0, 1]; cheaper than Slerp, uneven in speed.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
/// Turns from toward to by at most maxDegrees without passing it; a negative maxDegrees turns away.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The opposite rotation; identity for the zero quaternion.
Quaternion Inverse(const Quaternion& rotation);
/// Unit length; identity when the quaternion is (nearly) zero or not finite.
Quaternion Normalized(const Quaternion& rotation);
inline float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}
/// Angle in degrees, in [0, 180], of the rotation that takes a to b.
float QuaternionAngle(const Quaternion& a, const Quaternion& b);
