/*
 * Pins down how a curve is evaluated and how its key list is kept. Keys are written as time,
 * value, incoming tangent and outgoing tangent, and the first test runs a table of curves through
 * Evaluate at one time each. The other two tests build key lists out of order or with repeated
 * times, then check the order, the count and the indices that come back.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Curve.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

struct SampleCase {
    const char* name;
    Curve curve;
    float time, value;
};

// Between two keys the tangents shape a cubic: halfway through a span of length 1, an outgoing
// tangent of 4 adds 0.125 * 4 = 0.5. The ease at a quarter gives 3/16 - 2/64 = 0.15625, which
// scaled to 10..30 is 10 + 20 * 0.15625 = 13.125. An infinite tangent on either side of a span
// turns it into a step, and a NaN time reads as the first value.
TEST(Curve, EvaluatesBetweenKeysAndHoldsTheEndsOutside) {
    const Curve threeKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f, 0.0f}});
    const std::vector<SampleCase> cases = {
        {"linear inside", Curve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 1.5f, 12.5f},
        {"linear before", Curve::Linear(1.0f, 10.0f, 3.0f, 20.0f), -4.0f, 10.0f},
        {"linear after", Curve::Linear(1.0f, 10.0f, 3.0f, 20.0f), 9.0f, 20.0f},
        {"constant", Curve::Constant(0.0f, 2.0f, 0.7f), 1.3f, 0.7f},
        {"ease midpoint", Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.5f, 0.5f},
        {"ease quarter", Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f, 0.15625f},
        {"ease scaled", Curve::EaseInOut(2.0f, 10.0f, 4.0f, 30.0f), 2.5f, 13.125f},
        {"tangents of one are a line", Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}), 0.3f, 0.3f},
        {"overshooting tangents", Curve({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 4.0f, 0.0f}}), 0.5f, 0.0f},
        {"outgoing tangent bulges", Curve({{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}), 0.5f, 0.5f},
        {"on a middle key", threeKeys, 1.0f, 2.0f},
        {"on the last key", threeKeys, 3.0f, -1.0f},
        {"in the second span", threeKeys, 2.0f, 0.5f},
        {"step holds the earlier value", Curve({{0.0f, 1.0f, 0.0f, Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}}), 0.99f, 1.0f},
        {"step arrives on its key", Curve({{0.0f, 1.0f, 0.0f, Infinity}, {1.0f, 5.0f, 0.0f, 0.0f}}), 1.0f, 5.0f},
        {"step by incoming tangent", Curve({{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 5.0f, -Infinity, 0.0f}}), 0.5f, 1.0f},
        {"single key", Curve({{4.0f, 3.0f, 0.0f, 0.0f}}), -100.0f, 3.0f},
        {"empty", Curve(), 1.0f, 0.0f},
        {"NaN time", Curve::Linear(0.0f, 2.0f, 1.0f, 3.0f), NaN, 2.0f},
    };
    for (const SampleCase& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.name;
}

// Of two given keys with the same time the later one wins, so 11 replaces 10. Keys at NaN or
// infinite times are dropped: six go in and three stay.
TEST(Curve, KeysAreSortedAndOneTimeHasOneKey) {
    const Curve curve({{2.0f, 20.0f}, {0.0f, 0.0f}, {1.0f, 10.0f}, {1.0f, 11.0f}, {NaN, 5.0f}, {Infinity, 5.0f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 11.0f);
    EXPECT_EQ(curve.Keys()[2].time, 2.0f);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(curve.EndTime(), 2.0f);
}

TEST(Curve, AddKeyInsertsInOrderAndReplacesAtTheSameTime) {
    Curve curve = Curve::Linear(0.0f, 0.0f, 2.0f, 2.0f);
    EXPECT_EQ(curve.AddKey({1.0f, 5.0f}), 1u);
    EXPECT_EQ(curve.AddKey({-1.0f, 7.0f}), 0u);
    // The keys now lie at -1, 0, 1 and 2, so replacing the one at 1 returns index 2 and the count
    // stays 4.
    EXPECT_EQ(curve.AddKey({1.0f, 6.0f}), 2u);
    EXPECT_FALSE(curve.AddKey({NaN, 1.0f}).has_value());
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_EQ(curve.Evaluate(1.0f), 6.0f);
    EXPECT_EQ(curve.Evaluate(-5.0f), 7.0f);
    curve.RemoveKey(0);
    // An index past the end is ignored, so only the key at -1 has gone.
    curve.RemoveKey(99);
    EXPECT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.StartTime(), 0.0f);
    EXPECT_EQ(Curve().EndTime(), 0.0f);
}

} // namespace
