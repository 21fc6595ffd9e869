/*
 * Fixes the rotation conventions and checks the functions built on them. Vectors turned by Euler
 * and AngleAxis settle the direction and order of turns first, and the later tests use those two
 * as their reference for reading angles back, looking along a direction, blending and measuring.
 * Rotations are mostly compared with SameRotation, since q and -q turn alike. Degenerate input,
 * such as a zero vector or a zero quaternion, must give a defined result and not NaN.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "MathAssertions.h"

namespace {

struct TurnCase {
    const char* name;
    Quaternion rotation;
    Vector3 input, expected;
};

// A positive yaw takes forward to right to back to left, a positive pitch dips forward down, and a
// positive roll lifts right towards up. An axis of length 3 must turn like a unit axis, and a zero
// axis must turn nothing.
TEST(Rotation, PositiveAnglesTurnTheLeftHandedWay) {
    const std::vector<TurnCase> cases = {
        {"yaw +90 turns forward to right", Euler(0.0f, 90.0f, 0.0f), Vec3::Forward, Vec3::Right},
        {"yaw +90 turns right to back", Euler(0.0f, 90.0f, 0.0f), Vec3::Right, Vec3::Back},
        {"yaw -90 turns forward to left", Euler(0.0f, -90.0f, 0.0f), Vec3::Forward, Vec3::Left},
        {"pitch +90 turns forward down", Euler(90.0f, 0.0f, 0.0f), Vec3::Forward, Vec3::Down},
        {"pitch +90 turns up to forward", Euler(90.0f, 0.0f, 0.0f), Vec3::Up, Vec3::Forward},
        {"roll +90 turns right to up", Euler(0.0f, 0.0f, 90.0f), Vec3::Right, Vec3::Up},
        {"roll +90 turns up to left", Euler(0.0f, 0.0f, 90.0f), Vec3::Up, Vec3::Left},
        {"yaw 180 turns forward to back", Euler(0.0f, 180.0f, 0.0f), Vec3::Forward, Vec3::Back},
        {"angle-axis about up is yaw", AngleAxis(90.0f, Vec3::Up), Vec3::Forward, Vec3::Right},
        {"angle-axis needs no unit axis", AngleAxis(90.0f, Vector3(0.0f, 0.0f, 3.0f)), Vec3::Right, Vec3::Up},
        {"angle-axis about nothing is no turn", AngleAxis(90.0f, Vec3::Zero), Vec3::Right, Vec3::Right},
    };
    for (const TurnCase& c : cases)
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.name;
}

TEST(Rotation, EulerAppliesRollThenPitchThenYaw) {
    // Each pair differs in the order of its two turns, so it tells the orders apart.
    EXPECT_TRUE(Near(Euler(0.0f, 90.0f, 90.0f) * Vec3::Up, Vec3::Forward));
    // Roll takes right to up and pitch then takes up to forward. In the other order pitch would
    // leave right alone and roll would end at up.
    EXPECT_TRUE(Near(Euler(90.0f, 0.0f, 90.0f) * Vec3::Right, Vec3::Forward));
    EXPECT_TRUE(Near(Euler(90.0f, 90.0f, 0.0f) * Vec3::Right, Vec3::Back));
    const Vector3 angles(25.0f, -130.0f, 71.0f);
    // In a quaternion product the rightmost factor acts first, so this spells out roll, pitch,
    // yaw.
    EXPECT_TRUE(SameRotation(Euler(angles), AngleAxis(angles.y, Vec3::Up) * AngleAxis(angles.x, Vec3::Right) *
                                                AngleAxis(angles.z, Vec3::Forward)));
}

struct EulerCase {
    Vector3 given, readBack;
};

// A rotation has more than one set of angles, so what is read back may differ from what was given.
// Pitch comes back within 90 degrees of level: 120 is read as 60 with yaw and roll both turned by
// 180. At pitch 90 only yaw minus roll matters, so 30 and 20 give yaw 10; at -90 it is their sum,
// 50.
TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    const std::vector<EulerCase> cases = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{80.0f, 200.0f, 300.0f}, {80.0f, 200.0f, 300.0f}},
        {{359.0f, 1.0f, 359.0f}, {359.0f, 1.0f, 359.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{0.0f, 720.0f + 45.0f, 0.0f}, {0.0f, 45.0f, 0.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{89.0f, 10.0f, 20.0f}, {89.0f, 10.0f, 20.0f}},
        {{271.0f, 10.0f, 20.0f}, {271.0f, 10.0f, 20.0f}},
        // Straight up or down: yaw and roll turn about one axis, and roll reads as 0.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{-90.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
        {{270.0f, 0.0f, 45.0f}, {270.0f, 45.0f, 0.0f}},
        {{90.0f, 0.0f, 45.0f}, {90.0f, 315.0f, 0.0f}},
    };
    for (const EulerCase& c : cases) {
        const Vector3 readBack = EulerAngles(Euler(c.given));
        // DeltaAngle compares around the circle, so that 359.9999 and 0 count as close. A plain
        // subtraction would give almost 360.
        const Vector3 difference(DeltaAngle(readBack.x, c.readBack.x), DeltaAngle(readBack.y, c.readBack.y),
                                 DeltaAngle(readBack.z, c.readBack.z));
        EXPECT_TRUE(Near(difference, Vec3::Zero, 2e-3f)) << Show(c.given) << " read back as " << Show(readBack);
        // The angles may be a different set, but they must build the same rotation.
        EXPECT_TRUE(SameRotation(Euler(readBack), Euler(c.given))) << Show(c.given);
    }
}

TEST(Rotation, EulerAnglesRoundTripEveryRotation) {
    Random random(11);
    for (int i = 0; i < 2000; ++i) {
        Quaternion rotation = random.RotationUniform();
        if (i % 4 == 0) {
            // Crowd the gimbal poles, where reading back is hardest.
            const float pitch = (i % 8 == 0 ? 90.0f : -90.0f) + random.Range(-0.01f, 0.01f);
            rotation = Euler(pitch, random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f));
        }
        const Vector3 angles = EulerAngles(rotation);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0.0f);
            // The upper limit is strict: adding 360 to a tiny negative angle such as -1e-6 rounds
            // to exactly 360 in a float, which must be reported as 0.
            EXPECT_LT(angles[axis], 360.0f);
        }
        // Near the poles yaw and roll can trade against each other, so the rebuilt rotation is
        // compared and not the angles.
        ASSERT_TRUE(SameRotation(Euler(angles), rotation, 2e-5f)) << Show(angles);
    }
}

// Scaling a quaternion must not change its angles, and one with no length reads as no turn.
TEST(Rotation, EulerAnglesIgnoreLengthAndSurviveZero) {
    const Quaternion rotation = Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(Near(EulerAngles(rotation * 3.0f), Vector3(10.0f, 20.0f, 30.0f), 1e-3f));
    EXPECT_EQ(EulerAngles(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Vec3::Zero);
    EXPECT_EQ(EulerAngles(Quat::Identity), Vec3::Zero);
    EXPECT_EQ(EulerAngles(-Quat::Identity), Vec3::Zero);
}

struct LookCase {
    Vector3 forward, up;
    Quaternion expected;
};

// When up is parallel to forward or zero it cannot fix the roll, and the result is the direct turn
// from forward. A zero forward gives the identity.
TEST(Rotation, LookRotationPointsForwardAndKeepsUpUp) {
    const std::vector<LookCase> cases = {
        {Vec3::Forward, Vec3::Up, Quat::Identity},
        {Vector3(5.0f, 0.0f, 0.0f), Vec3::Up, Euler(0.0f, 90.0f, 0.0f)},
        {Vec3::Back, Vec3::Up, Euler(0.0f, 180.0f, 0.0f)},
        {Vec3::Down, Vec3::Forward, Euler(90.0f, 0.0f, 0.0f)},
        {Vec3::Forward, Vec3::Right, Euler(0.0f, 0.0f, -90.0f)},
        {Vec3::Up, Vec3::Up, FromToRotation(Vec3::Forward, Vec3::Up)},
        {Vec3::Right, Vec3::Zero, FromToRotation(Vec3::Forward, Vec3::Right)},
        {Vec3::Zero, Vec3::Up, Quat::Identity},
    };
    for (const LookCase& c : cases)
        EXPECT_TRUE(SameRotation(LookRotation(c.forward, c.up), c.expected)) << Show(c.forward) << " " << Show(c.up);

    const Vector3 forward(1.0f, -2.0f, 0.5f);
    const Vector3 up(0.3f, 1.0f, 0.1f);
    const Quaternion look = LookRotation(forward, up);
    EXPECT_TRUE(Near(look * Vec3::Forward, Normalized(forward)));
    // The given up is not perpendicular to forward, so it cannot be met exactly. The resulting up
    // must be perpendicular to forward and lean to the same side as the given one, and right must
    // be perpendicular to both.
    EXPECT_NEAR(glm::dot(look * Vec3::Up, Normalized(forward)), 0.0f, 1e-6f);
    EXPECT_GT(glm::dot(look * Vec3::Up, up), 0.0f);
    EXPECT_NEAR(glm::dot(look * Vec3::Right, up), 0.0f, 1e-6f);
}

struct FromToCase {
    Vector3 from, to;
};

// Opposite directions have a zero cross product, so no single axis is defined and any half turn
// across them will do. For that reason only the length and the end direction are checked. The
// inputs need not have unit length.
TEST(Rotation, FromToRotationTurnsOneDirectionIntoAnotherEvenWhenOpposite) {
    const std::vector<FromToCase> cases = {
        {Vec3::Forward, Vec3::Right},
        {Vec3::Forward, Vec3::Back},
        {Vec3::Right, Vec3::Left},
        {Vec3::Up, Vec3::Down},
        {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
        {Vector3(0, 0, 2), Vector3(0, 3, 3)},
        {Vec3::Up, Vec3::Up},
    };
    for (const FromToCase& c : cases) {
        const Quaternion turn = FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(turn), 1.0f, 1e-6f);
        EXPECT_TRUE(Near(turn * Normalized(c.from), Normalized(c.to))) << Show(c.from) << " to " << Show(c.to);
    }
    EXPECT_EQ(FromToRotation(Vec3::Zero, Vec3::Up), Quat::Identity);
    // A vector of length 1e-6 is too short to have a direction and is treated like zero.
    EXPECT_EQ(FromToRotation(Vec3::Up, Vector3(1e-6f, 0.0f, 0.0f)), Quat::Identity);
}

TEST(Rotation, SlerpTakesTheShorterArcAndClampsT) {
    const Quaternion yaw90 = Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity, yaw90, 0.5f), Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity, -yaw90, 0.5f), Euler(0.0f, 45.0f, 0.0f)));
    // A yaw of 270 is reached sooner by turning back 90, so halfway is -45 and not 135.
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity, Euler(0.0f, 270.0f, 0.0f), 0.5f), Euler(0.0f, -45.0f, 0.0f)));
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity, yaw90, 2.0f), yaw90));
    EXPECT_TRUE(SameRotation(SlerpUnclamped(Quat::Identity, yaw90, 2.0f), Euler(0.0f, 180.0f, 0.0f)));
    // Averaging the components gives about (0.854, 0.354) for the w and y parts, which is shorter
    // than 1. The expected 45 degree turn is (0.924, 0.383), so this passes only when the blend is
    // normalised.
    EXPECT_TRUE(SameRotation(Lerp(Quat::Identity, yaw90, 0.5f), Euler(0.0f, 45.0f, 0.0f)));
    // At such a small angle the cosine rounds to 1 and the sine taken from it to 0. Dividing by
    // that sine would give NaN, which SameRotation rejects.
    const Quaternion almost = Euler(0.0f, 0.001f, 0.0f);
    EXPECT_TRUE(SameRotation(Slerp(Quat::Identity, almost, 0.5f), Euler(0.0f, 0.0005f, 0.0f)));
}

// Only 10 degrees remain from 80 to 90, so a step of 30 must return the target itself, which is
// why that comparison is exact. With no distance left there is no direction to turn in, and even a
// negative step stays put. Otherwise a negative step turns away from the target.
TEST(Rotation, RotateTowardsStepsByTheGivenAngleAndStopsOnTheTarget) {
    const Quaternion target = Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(SameRotation(RotateTowards(Quat::Identity, target, 30.0f), Euler(0.0f, 30.0f, 0.0f)));
    EXPECT_EQ(RotateTowards(Euler(0.0f, 80.0f, 0.0f), target, 30.0f), target);
    EXPECT_EQ(RotateTowards(target, target, 5.0f), target);
    EXPECT_EQ(RotateTowards(target, target, -5.0f), target);
    EXPECT_TRUE(SameRotation(RotateTowards(Quat::Identity, target, -30.0f), Euler(0.0f, -30.0f, 0.0f)));
}

TEST(Rotation, QuaternionAngleMeasuresTheTurnBetween) {
    EXPECT_NEAR(QuaternionAngle(Quat::Identity, Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-4f);
    EXPECT_NEAR(QuaternionAngle(Euler(0.0f, 10.0f, 0.0f), Euler(0.0f, 350.0f, 0.0f)), 20.0f, 1e-4f);
    EXPECT_NEAR(QuaternionAngle(Quat::Identity, Euler(180.0f, 0.0f, 0.0f)), 180.0f, 1e-4f);
    EXPECT_EQ(QuaternionAngle(Euler(0.0f, 30.0f, 0.0f), -Euler(0.0f, 30.0f, 0.0f)), 0.0f);
    // The cosine of half this angle rounds to 1 in a float, so an angle taken from its arc cosine
    // would read 0 and miss the tolerance.
    EXPECT_NEAR(QuaternionAngle(Quat::Identity, Euler(0.01f, 0.0f, 0.0f)), 0.01f, 1e-5f);
}

TEST(Rotation, InverseUndoesAndNormalizedRepairs) {
    const Quaternion rotation = Euler(33.0f, 66.0f, 99.0f);
    EXPECT_TRUE(SameRotation(rotation * Inverse(rotation), Quat::Identity));
    EXPECT_TRUE(Near(Inverse(rotation) * (rotation * Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, 2.0f, 3.0f)));
    // Flipping the signs of x, y and z alone would give 4 times the identity here. The inverse
    // must also divide by the squared length.
    EXPECT_TRUE(SameRotation(Inverse(rotation * 2.0f) * (rotation * 2.0f), Quat::Identity));
    EXPECT_EQ(Inverse(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quat::Identity);
    EXPECT_EQ(Normalized(Quaternion(0.0f, 0.0f, 0.0f, 0.0f)), Quat::Identity);
    EXPECT_TRUE(SameRotation(Normalized(rotation * 5.0f), rotation));
}

// AngleAxis makes a turn of known size and SignedAngle has to recover it with its sign, so the two
// must agree on which way is positive. The angles stay below 180 degrees, beyond which the sign
// would change.
TEST(Rotation, SignedAngleAgreesWithAngleAxis) {
    const Vector3 axis = Normalized(Vector3(0.2f, 1.0f, -0.3f));
    const std::vector<Vector3> directions = {Vec3::Forward, Vec3::Right, Vector3(-1.0f, 0.5f, 2.0f)};
    for (const Vector3& direction : directions) {
        // The start is first laid into the plane across the axis. Only there is the angle between
        // the two directions equal to the turn; a direction leaning towards the axis would sweep a
        // smaller one.
        const Vector3 from = Normalized(ProjectOnPlane(direction, axis));
        for (float degrees : {30.0f, -75.0f, 170.0f}) {
            const Vector3 to = AngleAxis(degrees, axis) * from;
            EXPECT_NEAR(SignedAngle(from, to, axis), degrees, 1e-3f) << Show(direction);
        }
    }
}

} // namespace
