#pragma once

#include "Engine/Math/Vector.h"

/// Scales closer to zero than this have no inverse: SafeInverse treats them as exactly zero (denormals included).
inline constexpr float MinInvertibleScale = 1e-15f;

/// Translation * rotation * scale: the local-to-parent matrix of a pose.
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// 1 / value, or 0 when |value| is below MinInvertibleScale or value is not finite.
float SafeInverse(float value);
/// Component-wise SafeInverse: the inverse of a scale, with a flattened axis staying flat.
Vector3 SafeInverse(const Vector3& scale);
/// Inverse of a matrix that never holds NaN. An affine matrix with a flattened axis (zero or denormal scale) gets a
/// best effort: its rotation undone, the other axes' scales inverted, the flat axis mapped to zero. A singular
/// projective matrix gives the zero matrix.
Matrix4 SafeInverse(const Matrix4& matrix);

/// Applies an affine matrix to a point (translation included).
inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1.0f));
}
/// Applies an affine matrix to a direction or offset (translation left out; scale kept).
inline Vector3 TransformVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0.0f));
}
