/*
 * Checks the scalar maths at the places where it usually goes wrong: NaN, infinities, swapped
 * bounds, end points, ties and the limits of int. The table tests loop over rows of input and
 * expected output and stream the input into the failure message, so a broken row can be found.
 * EXPECT_EQ on floats demands the exact value, while EXPECT_FLOAT_EQ and EXPECT_NEAR leave room
 * for rounding, so the choice of macro is part of what is promised. SmoothDamp carries its state
 * in a velocity that the caller owns, so a helper runs it over many steps.
 */
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Scalar.h"

namespace {

// NaN is unequal even to itself, so a NaN result fails an EXPECT_EQ against a number, and tests
// that look for NaN use std::isnan.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct ClampCase {
    float value, min, max, expected;
};

TEST(Scalar, ClampTakesBoundsInEitherOrderAndNeverGivesNaN) {
    // A NaN value lands on the lower bound, whichever argument holds it. A NaN bound is ignored
    // and the other still holds: 2 in NaN..1 gives 1, but 0.5 stays 0.5. With nothing usable left
    // the result is 0.
    const std::vector<ClampCase> cases = {
        {0.5f, 0.0f, 1.0f, 0.5f},
        {-1.0f, 0.0f, 1.0f, 0.0f},
        {2.0f, 0.0f, 1.0f, 1.0f},
        {5.0f, 10.0f, 0.0f, 5.0f},
        {-1.0f, 10.0f, 0.0f, 0.0f},
        {11.0f, 10.0f, 0.0f, 10.0f},
        {3.0f, 2.0f, 2.0f, 2.0f},
        {NaN, 0.0f, 1.0f, 0.0f},
        {NaN, 1.0f, 0.0f, 0.0f},
        {0.5f, NaN, 1.0f, 0.5f},
        {2.0f, NaN, 1.0f, 1.0f},
        {-2.0f, 0.0f, NaN, 0.0f},
        {NaN, NaN, 1.0f, 1.0f},
        {NaN, NaN, NaN, 0.0f},
        {Infinity, 0.0f, 1.0f, 1.0f},
        {-Infinity, 0.0f, 1.0f, 0.0f},
        {7.0f, -Infinity, Infinity, 7.0f},
    };
    for (const ClampCase& c : cases)
        EXPECT_EQ(Clamp(c.value, c.min, c.max), c.expected) << c.value << " in " << c.min << ".." << c.max;
    EXPECT_EQ(Clamp(7, 10, 0), 7);
    EXPECT_EQ(Clamp(INT_MIN, -5, 5), -5);
    // Integer bounds must not turn the value into an int, which would cut 0.25 down to 0.
    EXPECT_EQ(Clamp(0.25f, 0, 1), 0.25f);
    EXPECT_EQ(Clamp01(NaN), 0.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(Scalar, LerpIsExactAtBothEndsAndClampsT) {
    // Computing a + (b - a) * t can miss b by a rounding error at t = 1, so the ends are compared
    // exactly.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 0.0f), 0.1f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 2.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, -1.0f), 0.1f);
    EXPECT_EQ(Lerp(0.3f, 0.3f, 0.77f), 0.3f);
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, -0.5f), -5.0f);
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Reversed ends still measure from the first one: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    // Equal ends would divide 0 by 0, so 0 is expected instead of NaN.
    EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
}

TEST(Scalar, SmoothStepEasesFromOneValueToAnother) {
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 5.0f), 4.0f);
    // The cubic ease 3t² - 2t³ gives about 0.0003 here; a straight line would give 0.01 and fail.
    EXPECT_LT(SmoothStep(0.0f, 1.0f, 0.01f), 0.001f);
    EXPECT_GT(SmoothStep(0.0f, 1.0f, 0.99f), 0.999f);
}

struct WrapCase {
    float t, length, repeat, pingPong;
};

TEST(Scalar, RepeatStaysBelowLengthAndPingPongBounces) {
    // PingPong has a period of twice the length: 3 over 2 comes back to 1, and 370 over 360 gives
    // 350. For -1e-6 over 360, adding the length rounds to 360 itself, which Repeat may not
    // return, so 0 is expected. A length of zero or less, or a t that isn't finite, gives 0 from
    // both.
    const std::vector<WrapCase> cases = {
        {0.0f, 2.0f, 0.0f, 0.0f},    {1.0f, 2.0f, 1.0f, 1.0f},        {2.0f, 2.0f, 0.0f, 2.0f},
        {3.0f, 2.0f, 1.0f, 1.0f},    {4.0f, 2.0f, 0.0f, 0.0f},        {-1.0f, 2.0f, 1.0f, 1.0f},
        {-0.5f, 2.0f, 1.5f, 0.5f},   {370.0f, 360.0f, 10.0f, 350.0f}, {-1e-6f, 360.0f, 0.0f, 0.0f},
        {-1e-30f, 1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f, 0.0f},        {5.0f, -3.0f, 0.0f, 0.0f},
        {NaN, 2.0f, 0.0f, 0.0f},     {Infinity, 2.0f, 0.0f, 0.0f},
    };
    for (const WrapCase& c : cases) {
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat) << c.t << " over " << c.length;
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong) << c.t << " over " << c.length;
    }
}

struct AngleCase {
    float from, to, delta;
};

TEST(Scalar, DeltaAngleTakesTheShortWayInHalfOpenRange) {
    // The range is above -180 up to and including 180, so half a turn comes out as +180 from
    // either side: 0 to -180 gives 180, not -180.
    const std::vector<AngleCase> cases = {
        {0.0f, 190.0f, -170.0f}, {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},
        {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {-720.0f, 90.0f, 90.0f}, {45.0f, 45.0f, 0.0f},
    };
    for (const AngleCase& c : cases)
        EXPECT_FLOAT_EQ(DeltaAngle(c.from, c.to), c.delta) << c.from << " to " << c.to;
    // The result isn't wrapped: 350 + 20 * 0.5 is 360, not 0. Below, a t of 3 is clamped to 1,
    // giving 10 - 20 = -10.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 0.25f), 5.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 3.0f), -10.0f);
}

TEST(Scalar, MoveTowardsArrivesExactlyAndNeverPasses) {
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_EQ(MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_EQ(MoveTowards(1.0f, -1.0f, 0.5f), 0.5f);
    // A negative step moves away from the target, and nothing stops it there.
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, -0.5f), -0.5f);
    EXPECT_EQ(MoveTowards(3.0f, 3.0f, 0.0f), 3.0f);
}

// Returns the value after each step, without the starting value. The velocity has to live across
// the loop, because SmoothDamp reads and updates it by reference; resetting it would lose the
// motion built up so far.
std::vector<float> Damp(float from, float to, float smoothTime, float step, float seconds, float maxSpeed = Infinity) {
    std::vector<float> values;
    float value = from;
    float velocity = 0.0f;
    for (float t = 0.0f; t < seconds; t += step) {
        value = SmoothDamp(value, to, velocity, smoothTime, step, maxSpeed);
        values.push_back(value);
    }
    return values;
}

TEST(Scalar, SmoothDampClosesInWithoutOvershooting) {
    const std::vector<float> rising = Damp(0.0f, 10.0f, 0.3f, 1.0f / 60.0f, 3.0f);
    for (std::size_t i = 1; i < rising.size(); ++i) {
        EXPECT_GE(rising[i], rising[i - 1]);
        EXPECT_LE(rising[i], 10.0f);
    }
    EXPECT_NEAR(rising.back(), 10.0f, 1e-3f);

    // The step is ten times the smoothing time, where a simple integration would shoot past 0 and
    // swing back.
    const std::vector<float> bigSteps = Damp(10.0f, 0.0f, 0.05f, 0.5f, 3.0f);
    for (float value : bigSteps)
        EXPECT_GE(value, 0.0f);
    EXPECT_NEAR(bigSteps.back(), 0.0f, 1e-6f);
}

TEST(Scalar, SmoothDampHardlyDependsOnTheFrameRate) {
    // Element 14 is the 15th step of 1/30 s and element 59 the 60th of 1/120 s, so both stand at
    // 0.5 s. Fixed indices are used because the summed t may fall just short of 0.5 and add a
    // step.
    const float at30 = Damp(0.0f, 1.0f, 0.4f, 1.0f / 30.0f, 0.5f)[14];
    const float at120 = Damp(0.0f, 1.0f, 0.4f, 1.0f / 120.0f, 0.5f)[59];
    EXPECT_NEAR(at30, at120, 0.02f);
}

TEST(Scalar, SmoothDampCapsSpeedAndSurvivesZeroTimes) {
    const std::vector<float> capped = Damp(0.0f, 100.0f, 0.1f, 0.01f, 1.0f, 5.0f);
    // The cap allows 5 * 0.01 = 0.05 per step, and the factor 1.01 leaves one percent for
    // rounding.
    for (std::size_t i = 1; i < capped.size(); ++i)
        EXPECT_LE(capped[i] - capped[i - 1], 5.0f * 0.01f * 1.01f);

    float velocity = 2.0f;
    // With no time passed, both value and velocity must stay as they were; dividing by the step
    // would spoil them.
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f);
    const float snapped = SmoothDamp(1.0f, 5.0f, velocity, 0.0f, 0.02f);
    EXPECT_FALSE(std::isnan(snapped));
    EXPECT_FALSE(std::isnan(velocity));
    EXPECT_NEAR(snapped, 5.0f, 1e-3f);
}

TEST(Scalar, ApproximatelyToleratesRelativeRounding) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the numbers: 0.5 in a million is a relative 5e-7 and passes, while
    // 1e-5 at 1.0 is refused below.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Approximately(0.0f, Epsilon));
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(Approximately(NaN, NaN));
    EXPECT_GT(Epsilon, 0.0f);
    // Halving gives zero because Epsilon is the smallest positive float.
    EXPECT_EQ(Epsilon / 2.0f, 0.0f);
}

TEST(Scalar, SignCountsZeroAsPositive) {
    EXPECT_EQ(Sign(3.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    // NaN < 0 is false, so a test for "below zero" yields +1 here, while one for "at least zero"
    // would yield -1.
    EXPECT_EQ(Sign(NaN), 1.0f);
}

struct RoundCase {
    float value;
    int round, floor, ceil;
};

TEST(Scalar, RoundingTiesGoToEvenAndEveryFloatGivesADefinedInt) {
    // Adding 0.5 and flooring would fail several rows: 0.49999997 + 0.5 rounds to 1, and 8388609 +
    // 0.5 rounds to 8388610. Values beyond int stop at INT_MAX or INT_MIN and NaN becomes 0, since
    // a plain cast of those is undefined behaviour.
    const std::vector<RoundCase> cases = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1},
        {-2.5f, -2, -3, -2},
        {0.49999997f, 0, 0, 1},
        {2.5000002f, 3, 2, 3},
        {-7.0f, -7, -7, -7},
        {8388609.0f, 8388609, 8388609, 8388609},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {Infinity, INT_MAX, INT_MAX, INT_MAX},
        {-Infinity, INT_MIN, INT_MIN, INT_MIN},
        {NaN, 0, 0, 0},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
    // -0.0 equals 0.0, so this accepts either sign of zero.
    EXPECT_EQ(Round(-0.5f), 0.0f);
    EXPECT_EQ(Round(4.5f), 4.0f);
    EXPECT_TRUE(std::isnan(Round(NaN)));
}

TEST(Scalar, ToIntSaturatedTruncatesInsideTheRangeAndClampsOutside) {
    // This is 2^31 - 128, the largest float below 2^31, so it must pass unchanged.
    EXPECT_EQ(ToIntSaturated(2147483520.0f), 2147483520);
    EXPECT_EQ(ToIntSaturated(-2147483904.0f), INT_MIN);
    EXPECT_EQ(ToIntSaturated(-3.99f), -3);
    EXPECT_EQ(ToIntSaturated(3.99f), 3);
    // Without the f suffix these are doubles. As a float, 2147483647.9 would round to 2^31 and no
    // longer test truncation just inside the range.
    EXPECT_EQ(ToIntSaturated(2147483647.9), INT_MAX);
    EXPECT_EQ(ToIntSaturated(2147483648.0), INT_MAX);
    EXPECT_EQ(ToIntSaturated(-2147483648.9), INT_MIN);
    EXPECT_EQ(ToIntSaturated(-2147483649.0), INT_MIN);
    EXPECT_EQ(ToIntSaturated(-1e300), INT_MIN);
    EXPECT_EQ(ToIntSaturated(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Scalar, DegreesAndRadiansConvert) {
    EXPECT_FLOAT_EQ(180.0f * Deg2Rad, Pi);
    EXPECT_FLOAT_EQ(Pi * Rad2Deg, 180.0f);
}

} // namespace
