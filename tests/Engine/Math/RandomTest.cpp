/*
 * Checks the random generator on two levels. The raw stream must depend on the seed or the saved
 * state alone, and the values shaped from it must stay in their ranges and be spread evenly. The
 * statistical tests use fixed seeds, so a given implementation gets the same result on each run,
 * and their tolerances leave several standard deviations of room for most changes of seed.
 */
#include <array>
#include <climits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "MathAssertions.h"

namespace {

// Seeds whose first draw is the lowest and the highest of the 2^24 steps that Value takes.
constexpr std::uint64_t SeedDrawingBottom = 3054910;
constexpr std::uint64_t SeedDrawingTop = 19333426;

TEST(Random, ASeedGivesTheSameStreamOnEveryPlatform) {
    // Recorded runs replay from their seed, so this stream must never change.
    Random random(42);
    const std::array<std::uint32_t, 4> expected = {1776835114u, 4165204688u, 17111135u, 2317295270u};
    for (std::uint32_t value : expected)
        EXPECT_EQ(random.Next(), value);
}

TEST(Random, StateCanBeKeptAndReplayed) {
    Random random(7);
    random.Next();
    const Random::State saved = random.GetState();
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(random.Next());
    // Putting the state back must replay the same ten draws, though the generator has moved on
    // since it was saved.
    random.SetState(saved);
    for (std::uint32_t value : first)
        EXPECT_EQ(random.Next(), value);

    random.Reseed(7);
    Random fresh(7);
    EXPECT_EQ(random.GetState(), fresh.GetState());
    EXPECT_NE(Random(8).GetState(), fresh.GetState());

    // A default state must not leave the generator stuck at zero. Two draws are combined because a
    // single zero is a legal result.
    random.SetState(Random::State{});
    EXPECT_NE(random.Next() | random.Next(), 0u);
}

// The shared generator outlives a single call, so seeding must reset it fully: the draw taken
// after the first Seed may not affect the one after the second. It must also match a fresh
// generator with the same seed.
TEST(Random, SharedGeneratorFollowsSeed) {
    Random::Seed(1234);
    const std::uint32_t first = Random::Shared().Next();
    Random::Seed(1234);
    EXPECT_EQ(Random::Shared().Next(), first);
    EXPECT_EQ(Random(1234).Next(), first);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    // A draw hits either end with a chance of 1 in 2^24, so the 100000 draws of the loop below
    // would rarely show one. Chosen seeds force both.
    Random bottom(SeedDrawingBottom);
    EXPECT_EQ(bottom.Value(), 0.0f);
    Random top(SeedDrawingTop);
    EXPECT_EQ(top.Value(), 1.0f);
    EXPECT_EQ(Random(SeedDrawingBottom).Range(-2.5f, 7.25f), -2.5f);
    EXPECT_EQ(Random(SeedDrawingTop).Range(-2.5f, 7.25f), 7.25f);
    // Computing a + (b - a) * t in floats can land next to b at t = 1, so the upper end is
    // compared exactly.
    EXPECT_EQ(Random(SeedDrawingTop).Range(0.1f, 0.3f), 0.3f);

    Random random(3);
    double sum = 0.0;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        sum += value;
        // Bounds given the wrong way round span the same range.
        const float ranged = random.Range(5.0f, -5.0f);
        ASSERT_GE(ranged, -5.0f);
        ASSERT_LE(ranged, 5.0f);
    }
    // The mean of this many uniform draws has a standard deviation of about 0.0009, so 0.005 is a
    // wide margin.
    EXPECT_NEAR(sum / 100000.0, 0.5, 0.005);
}

// With integers the second bound is normally left out, which would make an equal pair an empty
// range; it returns the value itself instead.
TEST(Random, RangeOfOneValueIsThatValue) {
    Random random(4);
    for (float value : {0.0f, -3.7f, 1e30f, 0.1f})
        EXPECT_EQ(random.Range(value, value), value);
    for (int value : {0, -3, INT_MAX, INT_MIN})
        EXPECT_EQ(random.Range(value, value), value);
}

struct IntRangeCase {
    int a, b;
    std::vector<int> values;
};

// The first bound is included and the second left out in either direction, so 5 to 2 gives 5, 4
// and 3, and 0 to -1 gives only 0.
TEST(Random, IntegerRangesLeaveOutTheSecondBoundAndAreEven) {
    const std::vector<IntRangeCase> cases = {
        {0, 2, {0, 1}}, {-3, 3, {-3, -2, -1, 0, 1, 2}}, {5, 2, {3, 4, 5}}, {7, 8, {7}}, {0, -1, {0}},
    };
    Random random(21);
    for (const IntRangeCase& c : cases) {
        std::map<int, int> counts;
        // This gives each value 6000 expected hits. With six values the standard deviation is
        // about 71, so the limits of 400 either way catch a real bias and not chance.
        const int draws = 6000 * static_cast<int>(c.values.size());
        for (int i = 0; i < draws; ++i)
            ++counts[random.Range(c.a, c.b)];
        // The number of distinct results matches and each expected value is counted below, so
        // together they rule out a result outside the list.
        ASSERT_EQ(counts.size(), c.values.size()) << c.a << ".." << c.b;
        for (int value : c.values) {
            EXPECT_GT(counts[value], 5600) << value << " of " << c.a << ".." << c.b;
            EXPECT_LT(counts[value], 6400) << value << " of " << c.a << ".." << c.b;
        }
    }
}

// The width of this range is 2^32 - 1, which does not fit an int. The reversed call leaves out
// INT_MIN, its second bound.
TEST(Random, IntegerRangeSpansTheWholeIntRangeWithoutOverflow) {
    Random random(22);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
        EXPECT_GT(random.Range(INT_MAX, INT_MIN), INT_MIN);
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, PointsFallInsideOrOnTheirShapes) {
    Random random(23);
    Vector3 sphereSum(0.0f);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_LE(SqrMagnitude(random.InsideUnitSphere()), 1.0f);
        ASSERT_LE(SqrMagnitude(random.InsideUnitCircle()), 1.0f);
        const Vector3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(Magnitude(onSphere), 1.0f, 1e-6f);
        sphereSum += onSphere;
    }
    // Points spread evenly cancel out, each component of the mean having a standard deviation of
    // about 0.004. A bias towards one side would show as a shift.
    EXPECT_TRUE(Near(sphereSum / 20000.0f, Vec3::Zero, 0.02f));
}

TEST(Random, RotationsAreUnitAndPointEveryWay) {
    Random random(24);
    Vector3 forwardSum(0.0f);
    int turnedPastHalf = 0;
    for (int i = 0; i < 20000; ++i) {
        const Quaternion rotation = random.RotationUniform();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-6f);
        forwardSum += rotation * Vec3::Forward;
        // The mean of the forward vectors cannot show how far each rotation turns about its own
        // axis. Counting turns beyond 90 degrees adds that check; about 0.818 of them should pass
        // it.
        if (QuaternionAngle(Quat::Identity, rotation) > 90.0f)
            ++turnedPastHalf;
    }
    EXPECT_TRUE(Near(forwardSum / 20000.0f, Vec3::Zero, 0.02f));
    // Of uniform rotations, (1/2 + 1/pi) turn by more than 90 degrees.
    EXPECT_NEAR(turnedPastHalf / 20000.0f, 0.5f + 1.0f / Pi, 0.01f);
}

TEST(Random, VectorsDrawTheirComponentsInOrder) {
    // The draw order is part of the stream: a compiler that evaluated arguments the other way must not change it.
    Random drawn(25);
    Random byHand(25);
    Vector3 expected;
    // This repeats the expected method by hand: draw a point in the cube from -1 to 1 and reject
    // it while it lies outside the sphere. Each component has its own statement, because C++ does
    // not fix the order in which function arguments are evaluated. The match is exact, so one
    // extra or swapped draw fails.
    do {
        const float x = byHand.Range(-1.0f, 1.0f);
        const float y = byHand.Range(-1.0f, 1.0f);
        const float z = byHand.Range(-1.0f, 1.0f);
        expected = Vector3(x, y, z);
    } while (SqrMagnitude(expected) > 1.0f);
    EXPECT_EQ(drawn.InsideUnitSphere(), expected);
}

TEST(Random, ColorHSVStaysInItsRanges) {
    Random random(26);
    for (int i = 0; i < 1000; ++i) {
        // The arguments are pairs of lowest and highest hue, saturation, value and alpha. Hue 0 at
        // full saturation and value is red.
        EXPECT_TRUE(Near(random.ColorHSV(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f), Color::Red));
        // With saturation 0 the hue has no effect and the three channels equal the value, here 0.2
        // to 0.4.
        const Color grey = random.ColorHSV(0.0f, 1.0f, 0.0f, 0.0f, 0.2f, 0.4f, 0.5f, 0.5f);
        EXPECT_EQ(grey.r, grey.g);
        EXPECT_EQ(grey.g, grey.b);
        EXPECT_GE(grey.r, 0.2f);
        EXPECT_LE(grey.r, 0.4f);
        EXPECT_EQ(grey.a, 0.5f);
    }
}

} // namespace
