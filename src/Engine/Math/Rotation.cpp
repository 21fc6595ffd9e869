/*
 * Builds, converts and blends quaternion rotations, with degrees at the interface and radians
 * inside. Euler and EulerAngles compute in double precision and round to float at the end. The
 * interpolating functions flip one end when the dot product is negative, so they follow the
 * shorter arc; RotateTowards measures the angle and hands a fraction of it to SlerpUnclamped.
 * Zero-length input is caught before a division and falls back to identity or zero angles.
 */
#include "Engine/Math/Rotation.h"

namespace {

// Below this cosine of pitch the yaw and roll axes coincide and roll is read as 0. The quaternion's own float
// rounding makes pitch this uncertain, so reading it any closer would only turn noise into big yaw and roll swings.
constexpr double GimbalCosine = 1e-6;
// Closer than this, a and b are slerped linearly: the sine in the denominator is no longer precise.
constexpr float SlerpLinearDot = 0.9995f;

glm::dquat AxisTurn(double degrees, int axis) {
    // Whole turns are dropped before halving, which keeps the sine and cosine precise for large
    // angles: 540 becomes 180, so half is 90 degrees.
    const double half = glm::radians(std::fmod(degrees, 360.0)) * 0.5;
    glm::dquat turn(std::cos(half), 0.0, 0.0, 0.0);
    turn[axis] = std::sin(half);
    return turn;
}

// atan2 results run from -180 to 180 degrees, so -90 comes out as 270.
double ToDegrees0To360(double radians) {
    double degrees = std::fmod(glm::degrees(radians), 360.0);
    if (degrees < 0.0)
        degrees += 360.0;
    return degrees;
}

float Wrap360(double degrees) {
    const auto result = static_cast<float>(degrees);
    // Rounding can land on 360 itself, and -0 should read as 0.
    return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

Vector3 AnyPerpendicular(const Vector3& direction) {
    const Vector3 candidate = glm::cross(direction, Vec3::Right);
    // The cross product vanishes when direction lies along x; Up is then well away from it and
    // serves instead.
    if (SqrMagnitude(candidate) > 1e-6f)
        return glm::normalize(candidate);
    return glm::normalize(glm::cross(direction, Vec3::Up));
}

} // namespace

Quaternion Euler(const Vector3& degrees) {
    const glm::dquat rotation = AxisTurn(degrees.y, 1) * AxisTurn(degrees.x, 0) * AxisTurn(degrees.z, 2);
    return Quaternion(glm::normalize(rotation));
}

Vector3 EulerAngles(const Quaternion& rotation) {
    glm::dquat q(rotation.w, rotation.x, rotation.y, rotation.z);
    const double length = glm::length(q);
    if (!(length > 0.0) || !std::isfinite(length))
        return Vec3::Zero;
    q /= length;
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    // Entries of the matrix Ry(yaw) * Rx(pitch) * Rz(roll): m12 = -sin(pitch); m02, m22 carry cos(pitch) times the
    // sine and cosine of yaw; m10, m11 carry cos(pitch) times those of roll.
    const double m02 = 2.0 * (x * z + w * y);
    const double m12 = 2.0 * (y * z - w * x);
    const double m22 = 1.0 - 2.0 * (x * x + y * y);
    const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    // atan2 stays precise near straight up and down, where asin would not, and accepts an m12 that
    // rounding has pushed past 1. As cosPitch is never negative, pitch stays within -90 to 90
    // degrees.
    const double pitch = std::atan2(-m12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > GimbalCosine) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(2.0 * (x * y + w * z), 1.0 - 2.0 * (x * x + z * z));
    } else {
        // With roll taken as 0, m00 is the cosine of yaw and m20 its negated sine, so yaw carries
        // the whole remaining turn.
        const double m00 = 1.0 - 2.0 * (y * y + z * z);
        const double m20 = 2.0 * (x * z - w * y);
        yaw = std::atan2(-m20, m00);
    }
    return {Wrap360(ToDegrees0To360(pitch)), Wrap360(ToDegrees0To360(yaw)), Wrap360(ToDegrees0To360(roll))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    if (SqrMagnitude(unit) == 0.0f)
        return Quat::Identity;
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (SqrMagnitude(z) == 0.0f)
        return Quat::Identity;
    const Vector3 x = Normalized(glm::cross(up, z));
    if (SqrMagnitude(x) == 0.0f)
        return FromToRotation(Vec3::Forward, z);
    // z and x are perpendicular unit vectors, so y needs no normalising. The three become the
    // matrix columns, the images of the axes.
    const Vector3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f)
        return Quat::Identity;
    const float cosine = glm::dot(a, b);
    // For opposite directions both 1 + cosine and the cross product shrink to nothing, so a half
    // turn (w = 0) about some perpendicular axis is returned.
    if (cosine < -1.0f + 1e-6f)
        return Quaternion(0.0f, AnyPerpendicular(a));
    const Vector3 axis = glm::cross(a, b);
    // For an angle h between a and b, 1 + cos h and sin h are in the ratio of cos(h/2) to
    // sin(h/2), so normalising gives the half-angle quaternion. At 90 degrees, w goes from 1 to
    // about 0.707.
    return Normalized(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = glm::dot(a, b);
    // b and -b are the same rotation; the one with the non-negative dot product lies on the
    // shorter arc.
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    if (cosine > SlerpLinearDot)
        return Normalized(a * (1.0f - t) + end * t);
    const float angle = std::acos(std::min(cosine, 1.0f));
    const float sine = std::sin(angle);
    return Normalized(a * (std::sin((1.0f - t) * angle) / sine) + end * (std::sin(t * angle) / sine));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
    return Normalized(a * (1.0f - t) + end * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = QuaternionAngle(from, to);
    // The zero test also guards the division below. With 90 degrees to go and maxDegrees 30, t is
    // 1/3; a negative maxDegrees gives a negative t, hence the unclamped slerp.
    if (angle == 0.0f || maxDegrees >= angle)
        return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

Quaternion Inverse(const Quaternion& rotation) {
    const float sqrLength = glm::dot(rotation, rotation);
    if (!(sqrLength > 0.0f) || !std::isfinite(sqrLength))
        return Quat::Identity;
    // Dividing by the squared length inverts non-unit quaternions too: length 2 gives length 0.5.
    return glm::conjugate(rotation) / sqrLength;
}

Quaternion Normalized(const Quaternion& rotation) {
    const float length = glm::length(rotation);
    if (!(length > MinNormalLength) || !std::isfinite(length))
        return Quat::Identity;
    return rotation / length;
}

float QuaternionAngle(const Quaternion& a, const Quaternion& b) {
    const Quaternion delta = Normalized(glm::conjugate(Normalized(a)) * Normalized(b));
    const float sine = glm::length(Vector3(delta.x, delta.y, delta.z));
    // atan2 keeps small angles precise, where acos of a value near 1 would lose them. The absolute
    // w treats delta and -delta alike, which caps the result at 180.
    return 2.0f * std::atan2(sine, std::abs(delta.w)) * Rad2Deg;
}
