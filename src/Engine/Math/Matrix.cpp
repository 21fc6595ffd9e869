#include "Engine/Math/Matrix.h"

namespace {

// Below this ratio of |determinant| to the product of the column lengths the axes are so nearly coplanar that the
// plain inverse would blow up; the best-effort inverse takes over.
constexpr float MinConditioning = 1e-6f;

bool IsFinite(const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row)
            if (!std::isfinite(matrix[column][row]))
                return false;
    return true;
}

bool IsAffine(const Matrix4& matrix) {
    return matrix[0][3] == 0.0f && matrix[1][3] == 0.0f && matrix[2][3] == 0.0f && matrix[3][3] == 1.0f;
}

// Splits the linear part into rotation and per-axis scale, orthonormalising the axes in order and filling a flat or
// missing axis from the others, then inverts it as scale^-1 * rotation^T.
glm::mat3 BestEffortInverse(const glm::mat3& linear) {
    Vector3 scale;
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) {
        scale[i] = Magnitude(linear[i]);
        axes[i] = scale[i] >= MinInvertibleScale ? linear[i] / scale[i] : Vec3::Zero;
    }
    Vector3 basis[3];
    int found = 0;
    for (int i = 0; i < 3; ++i) {
        Vector3 axis = axes[i];
        for (int j = 0; j < found; ++j)
            axis -= basis[j] * glm::dot(axis, basis[j]);
        axis = Normalized(axis);
        if (SqrMagnitude(axis) > 0.0f)
            basis[found++] = axis;
        else
            scale[i] = 0.0f;
        axes[i] = axis;
    }
    // Fill the axes that had no direction so that the basis stays a rotation; their scale is 0, so they map to 0.
    const Vector3 fallback[3] = {Vec3::Right, Vec3::Up, Vec3::Forward};
    for (int i = 0; i < 3; ++i) {
        if (SqrMagnitude(axes[i]) > 0.0f)
            continue;
        for (const Vector3& candidate : fallback) {
            Vector3 axis = candidate;
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    axis -= axes[j] * glm::dot(axis, axes[j]);
            axis = Normalized(axis);
            if (SqrMagnitude(axis) > 0.0f) {
                axes[i] = axis;
                break;
            }
        }
    }
    const glm::mat3 rotation(axes[0], axes[1], axes[2]);
    glm::mat3 inverse = glm::transpose(rotation);
    const Vector3 inverseScale = SafeInverse(scale);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            inverse[column][row] *= inverseScale[row];
    return inverse;
}

} // namespace

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vector4(position, 1.0f);
    return matrix;
}

float SafeInverse(float value) {
    if (!(std::abs(value) >= MinInvertibleScale) || !std::isfinite(value))
        return 0.0f;
    return 1.0f / value;
}

Vector3 SafeInverse(const Vector3& scale) {
    return {SafeInverse(scale.x), SafeInverse(scale.y), SafeInverse(scale.z)};
}

Matrix4 SafeInverse(const Matrix4& matrix) {
    if (!IsFinite(matrix))
        return Matrix4(0.0f);
    if (!IsAffine(matrix)) {
        const float determinant = glm::determinant(matrix);
        if (determinant == 0.0f)
            return Matrix4(0.0f);
        const Matrix4 inverse = glm::inverse(matrix);
        return IsFinite(inverse) ? inverse : Matrix4(0.0f);
    }
    const glm::mat3 linear(matrix);
    const float lengths = Magnitude(linear[0]) * Magnitude(linear[1]) * Magnitude(linear[2]);
    glm::mat3 inverseLinear;
    bool plain = lengths > 0.0f && std::abs(glm::determinant(linear)) > MinConditioning * lengths &&
                 Magnitude(linear[0]) >= MinInvertibleScale && Magnitude(linear[1]) >= MinInvertibleScale &&
                 Magnitude(linear[2]) >= MinInvertibleScale;
    if (plain) {
        inverseLinear = glm::inverse(linear);
        plain = IsFinite(Matrix4(inverseLinear));
    }
    if (!plain)
        inverseLinear = BestEffortInverse(linear);
    Matrix4 inverse(inverseLinear);
    inverse[3] = Vector4(-(inverseLinear * Vector3(matrix[3])), 1.0f);
    return inverse;
}
