/*
 * Checks how a pose matrix is composed and how SafeInverse undoes it, including where no true
 * inverse exists. Scales are tested first as single numbers, then as part of whole poses, then
 * come matrices that are not poses at all. The common rule is that a flat axis maps to zero and
 * that NaN never comes out, whatever went in.
 */
#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "Engine/Math/Matrix.h"
#include "Engine/Math/Rotation.h"
#include "MathAssertions.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

bool MatrixHasNaN(const Matrix4& matrix) {
    for (int column = 0; column < 4; ++column)
        if (HasNaN(matrix[column]))
            return true;
    return false;
}

// Forward is (0, 0, 1): the scale makes it (0, 0, 3), the yaw of 90 turns it to (3, 0, 0) and the
// move gives (13, 0, 0). A vector skips the move and stays at (3, 0, 0).
TEST(Matrix, TRSScalesThenRotatesThenMoves) {
    const Matrix4 pose = TRS(Vector3(10.0f, 0.0f, 0.0f), Euler(0.0f, 90.0f, 0.0f), Vector3(1.0f, 1.0f, 3.0f));
    EXPECT_TRUE(Near(TransformPoint(pose, Vec3::Forward), Vector3(13.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(TransformVector(pose, Vec3::Forward), Vector3(3.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(TransformPoint(pose, Vec3::Zero), Vector3(10.0f, 0.0f, 0.0f)));
}

struct ScaleCase {
    float value, inverse;
};

// A scale of 0.001 is still inverted, while 1e-16 already counts as flat although its reciprocal
// would fit a float. The reciprocal of 1e-40 would overflow to infinity, and infinity times zero
// is NaN further on.
TEST(Matrix, SafeInverseOfAScaleLeavesAFlatAxisFlat) {
    const std::vector<ScaleCase> cases = {
        {2.0f, 0.5f},   {-4.0f, -0.25f}, {0.001f, 1000.0f}, {0.0f, 0.0f},     {-0.0f, 0.0f},
        {1e-40f, 0.0f}, {-1e-40f, 0.0f}, {1e-16f, 0.0f},    {Infinity, 0.0f}, {NaN, 0.0f},
    };
    for (const ScaleCase& c : cases)
        EXPECT_FLOAT_EQ(SafeInverse(c.value), c.inverse) << c.value;
    EXPECT_EQ(SafeInverse(Vector3(2.0f, 0.0f, 1e-40f)), Vector3(0.5f, 0.0f, 0.0f));
}

struct PoseCase {
    const char* name;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

TEST(Matrix, SafeInverseUndoesAPoseAndMapsAFlatAxisToZero) {
    const Quaternion turn = Euler(20.0f, 130.0f, -40.0f);
    const std::vector<PoseCase> cases = {
        {"plain", {1.0f, 2.0f, 3.0f}, turn, {2.0f, 3.0f, 4.0f}},
        {"mirrored", {1.0f, 2.0f, 3.0f}, turn, {-2.0f, 3.0f, 4.0f}},
        {"smallest scale physics follows", {0.01f, 0.02f, 0.03f}, turn, {0.001f, 0.001f, 0.001f}},
        {"flat x", {1.0f, 2.0f, 3.0f}, turn, {0.0f, 3.0f, 4.0f}},
        {"flat y and z", {1.0f, 2.0f, 3.0f}, turn, {2.0f, 0.0f, 0.0f}},
        {"denormal z", {1.0f, 2.0f, 3.0f}, turn, {2.0f, 3.0f, 1e-40f}},
        {"all flat", {1.0f, 2.0f, 3.0f}, turn, {0.0f, 0.0f, 0.0f}},
    };
    const Vector3 local(0.5f, -1.5f, 2.0f);
    for (const PoseCase& c : cases) {
        const Matrix4 pose = TRS(c.position, c.rotation, c.scale);
        const Matrix4 inverse = SafeInverse(pose);
        ASSERT_FALSE(MatrixHasNaN(inverse)) << c.name;
        // What survives the pose is the local point with its flat axes zeroed.
        Vector3 expected = local;
        // The scalar SafeInverse decides which axes count as flat, so this expectation follows the
        // same threshold as the function under test.
        for (int axis = 0; axis < 3; ++axis)
            if (SafeInverse(c.scale[axis]) == 0.0f)
                expected[axis] = 0.0f;
        EXPECT_TRUE(Near(TransformPoint(inverse, TransformPoint(pose, local)), expected, 1e-4f)) << c.name;
        // The pose's own position is the image of the local origin, so it must come back as zero
        // even when the axes are flat.
        EXPECT_TRUE(Near(TransformPoint(inverse, c.position), Vec3::Zero, 1e-4f)) << c.name;
    }
}

// Neither matrix can be undone by inverting a position, a rotation and a scale: the shear makes
// two axes no longer perpendicular, and the perspective matrix has a last row other than (0, 0, 0,
// 1). The result must then match the full inverse.
TEST(Matrix, SafeInverseMatchesThePlainInverseOfAGeneralMatrix) {
    Matrix4 sheared = TRS(Vector3(4.0f, 5.0f, 6.0f), Euler(10.0f, 20.0f, 30.0f), Vector3(1.0f, 2.0f, 0.5f));
    sheared[1] += sheared[0] * 0.3f;
    const Matrix4 perspective = glm::perspectiveLH_NO(1.0f, 0.5625f, 0.3f, 100.0f);
    for (const Matrix4& matrix : {sheared, perspective}) {
        const Matrix4 inverse = SafeInverse(matrix);
        const Matrix4 expected = glm::inverse(matrix);
        for (int column = 0; column < 4; ++column)
            EXPECT_TRUE(Near(inverse[column], expected[column], 1e-4f));
    }
}

// The third column of coplanar is the sum of the first two, (1, 1, 0), so its axes span only a
// plane. The projective matrix has a single entry, and poisoned carries one NaN; these two must
// give the zero matrix. For coplanar a point within the plane still has to come back, as (1, 0, 0)
// does.
TEST(Matrix, SafeInverseOfABrokenMatrixHasNoNaN) {
    Matrix4 coplanar(1.0f);
    coplanar[2] = coplanar[0] + coplanar[1];
    Matrix4 projective(0.0f);
    projective[2][3] = 1.0f;
    Matrix4 poisoned(1.0f);
    poisoned[1][2] = NaN;
    for (const Matrix4& matrix : {coplanar, projective, poisoned, Matrix4(0.0f)})
        EXPECT_FALSE(MatrixHasNaN(SafeInverse(matrix)));
    EXPECT_EQ(SafeInverse(projective), Matrix4(0.0f));
    EXPECT_EQ(SafeInverse(poisoned), Matrix4(0.0f));
    EXPECT_TRUE(Near(TransformPoint(SafeInverse(coplanar), Vector3(1.0f, 0.0f, 0.0f)), Vector3(1.0f, 0.0f, 0.0f)));
}

} // namespace
