/*
 * Checks the vector functions on ordinary input and on input that is too short, too long or not
 * finite. The functions that need a direction share one rule: a vector too short to have one gives
 * a defined result instead of a division by nearly zero. Near is used where rounding may differ,
 * and Show puts the vectors into the failure message.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Vector.h"
#include "MathAssertions.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct NormalCase {
    Vector3 input, expected;
};

TEST(Vector, NormalizingAShortOrBrokenVectorGivesZero) {
    // The cut-off lies at a length of 1e-5: 2e-5 still normalizes, and (6e-6, 6e-6) is about
    // 8.5e-6 long and gives zero. At 1e30 the squares overflow a float, so the length can't simply
    // be computed in float from their sum.
    const std::vector<NormalCase> cases = {
        {{3.0f, 4.0f, 0.0f}, {0.6f, 0.8f, 0.0f}},
        {{0.0f, 0.0f, -7.0f}, Vec3::Back},
        {{2e-5f, 0.0f, 0.0f}, Vec3::Right},
        {{1e-5f, 0.0f, 0.0f}, Vec3::Zero},
        {{6e-6f, 6e-6f, 0.0f}, Vec3::Zero},
        {{1e-40f, 0.0f, 0.0f}, Vec3::Zero},
        {Vec3::Zero, Vec3::Zero},
        {{NaN, 1.0f, 0.0f}, Vec3::Zero},
        {{Infinity, 1.0f, 0.0f}, Vec3::Zero},
        {{1e30f, 1e30f, 0.0f}, {0.70710678f, 0.70710678f, 0.0f}},
        {{-3e38f, 0.0f, 0.0f}, Vec3::Left},
    };
    for (const NormalCase& c : cases)
        EXPECT_TRUE(Near(Normalized(c.input), c.expected)) << Show(c.input);
    EXPECT_TRUE(Near(Normalized(Vector2(0.0f, 5.0f)), Vec2::Up));
    EXPECT_TRUE(Near(Normalized(Vector2(5e-6f, 0.0f)), Vec2::Zero));
}

struct AngleCase {
    Vector3 from, to;
    float angle;
};

TEST(Vector, AngleIsPreciseNearZeroAndNearHalfATurn) {
    // An arc cosine of the dot product would fail the small offsets: for 1e-4 the cosine is 1 -
    // 5e-9, which rounds to 1 and gives 0 degrees instead of 0.0057. A vector too short to have a
    // direction gives 0.
    const std::vector<AngleCase> cases = {
        {Vec3::Right, Vec3::Up, 90.0f},
        {Vec3::Forward, Vec3::Back, 180.0f},
        {Vec3::Forward, {0.0f, 0.0f, 5.0f}, 0.0f},
        {{1.0f, 0.0f, 0.0f}, {1.0f, 1e-4f, 0.0f}, 0.0057295779f},
        {{1.0f, 0.0f, 0.0f}, {-1.0f, 1e-4f, 0.0f}, 179.99427f},
        {{1.0f, 1.0f, 0.0f}, Vec3::Right, 45.0f},
        {Vec3::Zero, Vec3::Up, 0.0f},
        {{5e-6f, 0.0f, 0.0f}, Vec3::Up, 0.0f},
    };
    // The tolerance scales with the angle, so tiny angles are held tightly; the added 1e-6 leaves
    // room where 0 is expected.
    for (const AngleCase& c : cases)
        EXPECT_NEAR(Angle(c.from, c.to), c.angle, c.angle * 1e-4f + 1e-6f) << Show(c.from) << " " << Show(c.to);
    EXPECT_FLOAT_EQ(Angle(Vec2::Right, Vector2(-1.0f, -1.0f)), 135.0f);
}

TEST(Vector, SignedAnglePositiveForAPositiveTurnAboutTheAxis) {
    // The sign follows the cross product: Forward cross Right is Up, which agrees with the axis,
    // so the turn is positive.
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Right, Vec3::Forward, Vec3::Up), -90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Forward, Vec3::Down, Vec3::Right), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::Right, Vec3::Up, Vec3::Forward), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec2::Right, Vec2::Up), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec2::Up, Vec2::Right), -90.0f);
}

TEST(Vector, CrossOfRightAndUpIsForward) {
    EXPECT_EQ(Cross(Vec3::Right, Vec3::Up), Vec3::Forward);
    EXPECT_EQ(Cross(Vec3::Up, Vec3::Forward), Vec3::Right);
}

TEST(Vector, ProjectionsAndReflection) {
    EXPECT_TRUE(Near(Project(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Near(Project(Vector3(3.0f, 4.0f, 5.0f), Vec3::Zero), Vec3::Zero));
    // The exact projection would be (3, 0, 0), but a target this short counts as having no
    // direction.
    EXPECT_TRUE(Near(Project(Vector3(3.0f, 4.0f, 5.0f), Vector3(1e-6f, 0.0f, 0.0f)), Vec3::Zero));
    EXPECT_TRUE(Near(ProjectOnPlane(Vector3(3.0f, 4.0f, 5.0f), Vector3(0.0f, 9.0f, 0.0f)), Vector3(3.0f, 0.0f, 5.0f)));
    // With no usable normal there is nothing to take away, so the vector comes back whole.
    EXPECT_TRUE(Near(ProjectOnPlane(Vector3(3.0f, 4.0f, 5.0f), Vec3::Zero), Vector3(3.0f, 4.0f, 5.0f)));
    EXPECT_TRUE(Near(Reflect(Vector3(1.0f, -1.0f, 0.0f), Vec3::Up), Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Near(Reflect(Vector2(1.0f, -2.0f), Vec2::Up), Vector2(1.0f, 2.0f)));
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(0.0f, 10.0f, 0.0f), 2.0f), Vector3(0.0f, 2.0f, 0.0f)));
    EXPECT_EQ(ClampMagnitude(Vector3(0.5f, 0.5f, 0.0f), 2.0f), Vector3(0.5f, 0.5f, 0.0f));
    // A negative limit acts as zero; scaling by it would turn the vector round.
    EXPECT_EQ(ClampMagnitude(Vector3(0.5f, 0.5f, 0.0f), -1.0f), Vec3::Zero);
}

TEST(Vector, MoveTowardsStopsExactlyOnTheTarget) {
    const Vector3 target(3.0f, 4.0f, 0.0f);
    EXPECT_TRUE(Near(MoveTowards(Vec3::Zero, target, 1.0f), Vector3(0.6f, 0.8f, 0.0f)));
    EXPECT_EQ(MoveTowards(Vector3(2.9f, 3.9f, 0.0f), target, 1.0f), target);
    EXPECT_EQ(MoveTowards(target, target, 0.0f), target);
    // The target is 5 away, so a step of -5 ends at its mirror image.
    EXPECT_TRUE(Near(MoveTowards(Vec3::Zero, target, -5.0f), -target));
}

TEST(Vector, LerpClampsAndIsExactAtTheEnds) {
    const Vector3 a(0.1f, 0.2f, 0.3f);
    const Vector3 b(0.7f, -0.9f, 11.0f);
    EXPECT_EQ(Lerp(a, b, 1.0f), b);
    EXPECT_EQ(Lerp(a, b, 7.0f), b);
    EXPECT_EQ(Lerp(a, b, -1.0f), a);
    EXPECT_TRUE(Near(LerpUnclamped(Vec3::Zero, Vec3::One, 2.0f), Vector3(2.0f)));
    EXPECT_EQ(Scale(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)), Vector3(4.0f, 10.0f, 18.0f));
    EXPECT_FLOAT_EQ(Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(4.0f, 5.0f, 1.0f)), 5.0f);
}

} // namespace
