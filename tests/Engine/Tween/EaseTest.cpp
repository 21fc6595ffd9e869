/*
 * Checks the easing curves against values worked out by hand. One table-driven test holds each
 * listed curve to its two ends, its middle and its handling of progress outside 0 to 1. A second
 * samples the curve with an adjustable overshoot to find how high it climbs.
 */
#include "Engine/Tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each In row and its Out partner add up to 1, and the InOut rows are 0.5. InBack, for one, is
// 2.70158 * t^3 - 1.70158 * t^2, which at 0.5 gives the two fractions in its row.
struct EaseRow {
    Ease ease;
    const char* name;
    float half; ///< the shaped progress half-way
};

// Half-way values worked out from each curve's formula by hand.
const EaseRow easeRows[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 1 - std::sqrt(0.5f)},
    {Ease::OutSine, "OutSine", std::sqrt(0.5f)},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, "OutCirc", std::sqrt(0.75f)},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InElastic, "InElastic", -1 / 64.0f},
    {Ease::OutElastic, "OutElastic", 1 + 1 / 64.0f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBack, "InBack", 2.70158f / 8 - 1.70158f / 4},
    {Ease::OutBack, "OutBack", 1 - 2.70158f / 8 + 1.70158f / 4},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsHalfWayValue) {
    for (const EaseRow& row : easeRows) {
        SCOPED_TRACE(row.name);
        // The ends are compared exactly, though a bare formula such as 2^(10t - 10) would give
        // about 0.001 at 0.
        EXPECT_EQ(EaseValue(row.ease, 0), 0);
        EXPECT_EQ(EaseValue(row.ease, 1), 1);
        EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.half, 1e-5f);
        EXPECT_EQ(EaseValue(row.ease, -0.5f), 0) << "progress is clamped below";
        EXPECT_EQ(EaseValue(row.ease, 1.5f), 1) << "progress is clamped above";
        // An ordinary clamp can let NaN through, since comparisons with it are false, so it needs
        // its own check.
        EXPECT_EQ(EaseValue(row.ease, std::nanf("")), 0);
    }
}

TEST(EaseTest, OvershootSetsHowFarTheBackEasesGoPastTheEnd) {
    // Finds the highest of 1001 evenly spaced samples. The last one is the end of the curve, so
    // the result is at least 1.
    auto peak = [](float overshoot) {
        float highest = 0;
        for (int i = 0; i <= 1000; ++i)
            highest = std::max(highest, EaseValue(Ease::OutBack, i / 1000.0f, overshoot));
        return highest;
    };
    // With overshoot s the top is 1 + 4s^3 / (27(s + 1)^2), which is 1.1 for 1.70158 and 1.25 for
    // 3.
    EXPECT_NEAR(peak(DefaultOvershoot), 1.1f, 2e-3f);
    EXPECT_GT(peak(3), peak(DefaultOvershoot));
    EXPECT_NEAR(peak(0), 1, 1e-6f) << "no overshoot is a plain cubic out";
}

} // namespace
