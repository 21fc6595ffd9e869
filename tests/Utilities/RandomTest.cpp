/*
 * Checks the random helpers and the min-max ranges that draw from them. The helpers draw from the
 * engine's shared generator, which the fixture reseeds before each test, so the statistical bounds
 * give the same verdict on each run. Frequencies are compared with generous margins, gap rules
 * pair by pair, and the number of draws by replaying the generator from a saved state. The last
 * test covers the ranges' bounds and arithmetic.
 */
#include "Utilities/Random.h"
#include "Utilities/Extensions/MinMaxExtensions.h"

#include "Engine/Math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace Quib;
using namespace Quib::Extensions;

namespace {

class RandomTest : public testing::Test {
protected:
    void SetUp() override { ::Random::Seed(11); }
};

// Compares each pair, so the order of the values does not matter. The distance must exceed the
// gap: with a gap of 2, the numbers 1 and 3 are too close and 1 and 4 are not.
void ExpectApart(const std::vector<int>& values, int gap) {
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j)
            EXPECT_GT(std::abs(values[i] - values[j]), gap);
}

} // namespace

TEST_F(RandomTest, DiceAndCoinsStayInTheirRange) {
    std::set<int> faces;
    int heads = 0;
    for (int i = 0; i < 600; ++i) {
        faces.insert(Random::ThrowDice());
        heads += Random::FlipCoin();
    }
    // The set is sorted, so its first and last elements are the lowest and highest faces thrown.
    EXPECT_EQ(*faces.begin(), 0);
    EXPECT_GE(*faces.rbegin(), 5);
    EXPECT_LE(*faces.rbegin(), 6); // 6 only for a unit draw of exactly 1
    EXPECT_GT(heads, 200);
    EXPECT_LT(heads, 400);
    EXPECT_EQ(Random::ThrowDice(0), 0);
    for (int i = 0; i < 50; ++i) {
        // A negative argument turns the range round: the faces run from -3 up to 0.
        const int face = Random::ThrowDice(-3);
        EXPECT_TRUE(face >= -3 && face <= 0) << face;
    }
}

TEST_F(RandomTest, VectorsDrawEachAxisOrShareOne) {
    for (int i = 0; i < 50; ++i) {
        const Vector3 same = Random::Vector3(-1.0f, 1.0f, true);
        EXPECT_TRUE(same.x == same.y && same.y == same.z);
        // Equal bounds of 10 pin y, which shows that each axis uses its own limits.
        const Vector3 box = Random::Vector3(Vector3(0, 10, -2), Vector3(1, 10, -1));
        EXPECT_TRUE(box.x >= 0 && box.x <= 1 && box.y == 10 && box.z >= -2 && box.z <= -1);
        const Vector2 flat = Random::Vector2(Vector2(5, 0), Vector2(6, 0));
        EXPECT_TRUE(flat.x >= 5 && flat.x <= 6 && flat.y == 0);
    }
}

TEST_F(RandomTest, ColoursAreOpaqueAndVary) {
    const Color first = Random::GetColor();
    EXPECT_EQ(first.a, 1.0f);
    EXPECT_NE(first, Random::GetColor());
    const Color32 bytes = Random::GetColor32();
    EXPECT_EQ(bytes.a, 255);
    EXPECT_NE(bytes, Random::GetColor32());
}

TEST_F(RandomTest, SelectFromFollowsTheWeights) {
    std::vector<int> counts(3, 0);
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    for (int i = 0; i < 400; ++i)
        ++counts[size_t(Random::SelectFrom(weights))];
    // Weights 1, 0 and 3 share 400 draws as about 100, 0 and 300. Asking only for more than double
    // leaves room for chance.
    EXPECT_EQ(counts[1], 0);
    EXPECT_GT(counts[2], 2 * counts[0]);

    struct Case {
        std::vector<float> odds;
        int expected;
    };
    // When the weights add up to nothing the first index is returned, and only an empty list gives
    // -1. A caller has to check for -1 before using the result as an index.
    for (const Case& c : {Case{{1.0f, 0.0f}, 0}, Case{{0.0f, 0.0f, 0.0f}, 0}, Case{{}, -1}, Case{{5.0f}, 0}})
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(Random::SelectFrom(c.odds), c.expected);
}

TEST_F(RandomTest, TrySelectFromLetsEarlierChancesShadowLaterOnes) {
    std::vector<int> counts(3, 0);
    const std::vector<float> odds{0.5f, 0.5f};
    for (int i = 0; i < 800; ++i)
        ++counts[size_t(Random::TrySelectFrom(odds) + 1)];
    // Each chance is tried only if the earlier ones failed: half of 800 is 400, half of the
    // remaining 400 is 200, and 200 select nothing.
    EXPECT_NEAR(counts[1], 400, 60); // index 0
    EXPECT_NEAR(counts[2], 200, 50); // index 1
    EXPECT_NEAR(counts[0], 200, 50); // none
    EXPECT_EQ(Random::TrySelectFrom(std::vector<float>{}), -1);
    // A chance of 0 does not pass, and 1.1 lies above even a unit draw of exactly 1, so index 1 is
    // certain.
    EXPECT_EQ(Random::TrySelectFrom(std::vector<float>{0.0f, 1.1f}), 1);
}

TEST_F(RandomTest, IntegerRangeWithGapsKeepsNumbersApartOrGivesNothing) {
    int full = 0;
    for (int run = 0; run < 100; ++run) {
        auto values = Random::RangeWithGaps(0, 10, 3, 2, false, SortingOrder::Ascending);
        // Early picks can block the rest of the range, and without permission for fewer values the
        // result is then empty. The count of full runs makes sure that the checks below were
        // reached at all.
        if (!values)
            continue;
        ++full;
        ASSERT_EQ(values->size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(*values));
        // The upper bound 10 is exclusive.
        EXPECT_TRUE(values->front() >= 0 && values->back() <= 9);
        ExpectApart(*values, 2);
    }
    EXPECT_GT(full, 0);

    // A gap of 0 still demands different numbers, so five draws from 0 to 4 must use each of them
    // once.
    auto distinct = Random::RangeWithGaps(0, 5, 5, 0, false, SortingOrder::Descending);
    ASSERT_TRUE(distinct);
    EXPECT_THAT(*distinct, testing::ElementsAre(4, 3, 2, 1, 0));

    struct Case {
        int min, max, n, gap;
    };
    // None of these can be met: the last needs four numbers at least 5 apart, which takes 16
    // integers where 10 are available.
    for (const Case& c : {Case{0, 10, 1, 10}, Case{5, 5, 1, 0}, Case{0, 10, 0, 1}, Case{0, 10, 4, 4}})
        EXPECT_FALSE(Random::RangeWithGaps(c.min, c.max, c.n, c.gap)) << c.min << ".." << c.max << " n " << c.n;

    auto fewer = Random::RangeWithGaps(0, 10, 4, 4, true);
    ASSERT_TRUE(fewer);
    // At least 5 apart, two numbers fit into 0 to 9, such as 0 and 5, but a third would need 10.
    EXPECT_TRUE(fewer->size() >= 1 && fewer->size() <= 2);
    ExpectApart(*fewer, 4);
}

TEST_F(RandomTest, FloatRangeWithGapsKeepsValuesApartWithinItsDraws) {
    // Three values half a unit apart fit only as exactly 0, 0.5 and 1, which random draws
    // practically never hit.
    EXPECT_FALSE(Random::RangeWithGaps(0.0f, 1.0f, 3, 0.5f));
    for (int run = 0; run < 50; ++run) {
        // Saved before the call, so that the draws it makes can be counted afterwards.
        const ::Random::State before = ::Random::Shared().GetState();
        auto values = Random::RangeWithGaps(0.0f, 1.0f, 3, 0.5f, true);
        ASSERT_TRUE(values);
        EXPECT_TRUE(values->size() >= 1 && values->size() <= 3);
        for (size_t i = 0; i < values->size(); ++i)
            for (size_t j = i + 1; j < values->size(); ++j)
                EXPECT_GE(std::abs((*values)[i] - (*values)[j]), 0.5f);
        ::Random replay(0);
        replay.SetState(before);
        int draws = 0;
        // Steps a second generator from the saved state until it meets the shared one, which
        // counts the draws. The limit of 30 ends the loop if the states do not meet, and the
        // comparison after it then fails.
        while (draws < 30 && replay.GetState() != ::Random::Shared().GetState()) {
            replay.Next();
            ++draws;
        }
        EXPECT_EQ(replay.GetState(), ::Random::Shared().GetState()) << "more than 30 draws";
    }
}

TEST_F(RandomTest, RangesTestTheirEndsAsAsked) {
    const MinMaxInt twoToFour{2, 4};
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(twoToFour.GetRandomBetween());
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));

    const MinMaxInt zeroToTwo{0, 2};
    // The second argument decides about the lower end and the third about the upper end.
    EXPECT_FALSE(zeroToTwo.Contains(2, true, false));
    EXPECT_FALSE(zeroToTwo.Contains(0, false, true));
    EXPECT_TRUE(zeroToTwo.Contains(1.5f));
    // The value is truncated to an int first: 2.9 becomes 2, which is inside only while the upper
    // end counts.
    EXPECT_TRUE(IsInRange(2.9f, zeroToTwo));
    EXPECT_FALSE(IsInRange(2.9f, zeroToTwo, true, false));
    EXPECT_TRUE(IsInRange(-0.5f, zeroToTwo)); // -0.5 truncates to 0

    const MinMax oneToThree{1.0f, 3.0f};
    EXPECT_TRUE(oneToThree.Contains(3.0f));
    EXPECT_TRUE(IsInRange(1, oneToThree));
    EXPECT_EQ(oneToThree * 2.0f, (MinMax{2.0f, 6.0f}));
    EXPECT_EQ((2.0f * oneToThree + MinMax{1.0f, 1.0f}), (MinMax{3.0f, 7.0f}));
    EXPECT_EQ(oneToThree / 2.0f, (MinMax{0.5f, 1.5f}));
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(oneToThree.Contains(oneToThree.GetRandomBetween()));

    // Integer division truncates towards zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ((MinMaxInt{-7, 7} / 2), (MinMaxInt{-3, 3}));
    EXPECT_EQ((MinMaxInt{1, 2} * 3 + MinMaxInt{1, 1}), (MinMaxInt{4, 7}));
    // Dividing by zero gives an empty range at 0 instead of undefined behaviour.
    EXPECT_EQ((MinMaxInt{1, 2} / 0), (MinMaxInt{0, 0}));
    const int top = std::numeric_limits<int>::max();
    // Since the upper end is included, drawing up to max + 1 would overflow at this value.
    EXPECT_EQ((MinMaxInt{top, top}.GetRandomBetween()), top);
}
