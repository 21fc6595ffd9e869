/*
 * Checks the small numeric helpers at inputs where a plain implementation would go wrong: swapped
 * bounds, NaN, ties, negative values and results that do not fit an int. Clamping and mapping are
 * asserted directly, while rounding and safe arithmetic run through tables whose names label a
 * failure. The tests share only the constants below, so they can run in any order.
 */
#include "Utilities/Extensions/NumericExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Quib::Extensions;

namespace {
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();
const float NaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST(NumericExtensionsTest, ClampBearsSwappedBoundsAndNaN) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(5, 3, 0), 3);
    EXPECT_EQ(Clamp(-1, 3, 0), 0);
    // A NaN value lands on the lower bound, while a NaN bound, as on the next line, does not limit
    // at all.
    EXPECT_EQ(Clamp(NaN, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Clamp(0.5f, NaN, 1.0f), 0.5f);
    EXPECT_EQ(Clamp(std::string("m"), "a", "k"), "k");
    EXPECT_EQ(Clamp(std::string("b"), "k", "a"), "b");
    EXPECT_EQ(Clamp01(NaN), 0.0f);
    EXPECT_EQ(Clamp01(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(Clamp01(1.5), 1.0);
    EXPECT_EQ(ClampMin(NaN, 2.0f), 2.0f);
    EXPECT_EQ(ClampMin(1, 2), 2);
    EXPECT_EQ(ClampMax(7, 2), 2);
    // ClampMin replaces NaN but ClampMax lets it through. NaN is unequal to itself, so an equality
    // check could not pass here.
    EXPECT_TRUE(std::isnan(ClampMax(NaN, 2.0f)));
}

TEST(NumericExtensionsTest, RoundingFollowsItsOwnRuleForEachHelper) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    for (const Case& c : {
             // RoundTo sends ties to the even multiple: 12.5 / 5 = 2.5 becomes 2 and gives 10,
             // 17.5 / 5 = 3.5 becomes 4 and gives 20. Cut and RoundDown drop digits towards zero,
             // so RoundDown(-1.5) is -1, the same as RoundUp.
             Case{"Cut(3.14159, 2)", Cut(3.14159f, 2), 3.14f},
             Case{"Cut(-1.239, 1)", Cut(-1.239f, 1), -1.2f},
             Case{"RoundTo(7, 5)", float(RoundTo(7, 5)), 5.0f},
             Case{"RoundTo(12.5, 5)", float(RoundTo(12.5f, 5)), 10.0f},
             Case{"RoundTo(17.5, 5)", float(RoundTo(17.5f, 5)), 20.0f},
             Case{"RoundTo(3, 0)", float(RoundTo(3, 0)), 0.0f},
             Case{"RoundUp(2.1)", float(RoundUp(2.1f)), 3.0f},
             Case{"RoundUp(2.0)", float(RoundUp(2.0f)), 2.0f},
             Case{"RoundUp(-1.5)", float(RoundUp(-1.5f)), -1.0f},
             Case{"RoundUp(-0.2)", float(RoundUp(-0.2f)), 0.0f},
             Case{"RoundDown(-1.5)", float(RoundDown(-1.5f)), -1.0f},
             Case{"RoundDown(2.9)", float(RoundDown(2.9f)), 2.0f},
             Case{"SecondsToMilliseconds(1.2345)", float(SecondsToMilliseconds(1.2345f)), 1234.0f},
             Case{"SecondsToMilliseconds(-0.0019)", float(SecondsToMilliseconds(-0.0019f)), -1.0f},
         })
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(SecondsToMilliseconds(NaN), IntMin);
    EXPECT_TRUE(IsEven(-4) && IsOdd(-3) && !IsEven(7));
}

TEST(NumericExtensionsTest, MapCarriesValuesBetweenRanges) {
    EXPECT_FLOAT_EQ(Map(5, 0, 10, 0, 100), 50.0f);
    EXPECT_FLOAT_EQ(Map(15, 10, 20, 0, 1), 0.5f);
    // An empty source range gives 0 instead of a division by zero. The next line shows that
    // results are not clamped: (30 - 10) / 10 = 2.
    EXPECT_FLOAT_EQ(Map(0, 0, 0, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(Map(30, 10, 20, 0, 1), 2.0f);
    EXPECT_FLOAT_EQ(Map(4, 0, 8, 0, 2), 1.0f);
}

TEST(NumericExtensionsTest, SafeArithmeticHoldsAtTheEndOfTheRangeItOverflowsTowards) {
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    for (const Case& c : {
             // The product -2^30 * 4 is -2^32, whose low 32 bits are all zero, so a wrapped result
             // would not reveal the overflow. min * -1 is 2^31, one above max.
             Case{"max + 1", SafePlus(IntMax, 1), IntMax},
             Case{"min + -1", SafePlus(IntMin, -1), IntMin},
             Case{"1 + 2", SafePlus(1, 2), 3},
             Case{"min - 1", SafeMinus(IntMin, 1), IntMin},
             Case{"max - -1", SafeMinus(IntMax, -1), IntMax},
             Case{"5 - 7", SafeMinus(5, 7), -2},
             Case{"-2^30 * 4", SafeMultiply(-(1 << 30), 4), IntMin},
             Case{"2^30 * 4", SafeMultiply(1 << 30, 4), IntMax},
             Case{"-2^30 * -4", SafeMultiply(-(1 << 30), -4), IntMax},
             Case{"min * -1", SafeMultiply(IntMin, -1), IntMax},
             Case{"-3 * 7", SafeMultiply(-3, 7), -21},
         })
        EXPECT_EQ(c.actual, c.expected) << c.name;
}
