/*
 * Checks how text is wrapped into lines, using a fixed character width so that limits can be
 * worked out by counting. The tests cover digit groups, words wider than a line, line feeds, the
 * line limit and extra spacing. They compare the lines themselves and, in places, the measured
 * widths.
 */
#include "Utilities/Text/QuibTextInfo.h"

#include <gtest/gtest.h>

using namespace Quib;

namespace {

/// Every character is 10 pixels wide.
float Ten(char32_t) {
    return 10.0f;
}

std::vector<std::u32string> Lines(std::u32string_view text, TextWrapRules rules) {
    return WrapText(text, Ten, rules).String;
}

} // namespace

TEST(QuibTextInfoTest, KeepsDigitGroupsTogetherOnlyWhileAskedTo) {
    // "coins 12 5" is 100 wide; the 5 overflows a limit of 95.
    TextWrapRules rules{.maxWidth = 95};
    EXPECT_EQ(Lines(U"coins 12 500", rules), (std::vector<std::u32string>{U"coins", U"12 500"}));
    // With the flag off the break falls inside the number, after "coins 12" at 80 wide.
    rules.breakDigits = false;
    EXPECT_EQ(Lines(U"coins 12 500", rules), (std::vector<std::u32string>{U"coins 12", U"500"}));
    const QuibTextInfo info = WrapText(U"coins 12 500", Ten, rules);
    EXPECT_EQ(info.Length, (std::vector<float>{80, 30}));
    // The 12 characters lose the space at the break: 8 + 3 = 11.
    EXPECT_EQ(info.TotalCount(), 11);
    EXPECT_EQ(info.MaxLength(), 80);
}

TEST(QuibTextInfoTest, BreaksAWordTooWideBeforeTheCharacterThatOverflows) {
    const QuibTextInfo info = WrapText(U"abcdefg", Ten, {.maxWidth = 30});
    EXPECT_EQ(info.String, (std::vector<std::u32string>{U"abc", U"def", U"g"}));
    EXPECT_EQ(info.Length, (std::vector<float>{30, 30, 10}));
}

TEST(QuibTextInfoTest, LineFeedsEndLinesAndTheLimitDropsTheRest) {
    // The final line feed opens one more line, which stays empty.
    EXPECT_EQ(Lines(U"a b\nc\n", {}), (std::vector<std::u32string>{U"a b", U"c", U""}));
    EXPECT_EQ(Lines(U"one two three four five", {.maxWidth = 50, .lineLimit = 2}),
              (std::vector<std::u32string>{U"one", U"two", U"three"}))
        << "a limit of two gives at most three lines";
    EXPECT_EQ(Lines(U"one two", {.maxWidth = 200, .spacingX = 5}), (std::vector<std::u32string>{U"one two"}));
    EXPECT_EQ(Lines(U"one two", {.maxWidth = 60, .spacingX = 5}), (std::vector<std::u32string>{U"one", U"two"}))
        << "spacing counts towards the width";
}
