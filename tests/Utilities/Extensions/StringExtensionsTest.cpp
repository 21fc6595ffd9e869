/*
 * Checks the text helpers: parsing with a fallback, UTF-8 aware editing, colour tags, counted
 * words, path trimming, clock formats and versions. The helpers are called with literals and their
 * results compared directly, so the tests share no state. Number parsing answers bad input with
 * the fallback, whereas version parsing throws.
 */
#include "Utilities/Extensions/StringExtensions.h"
#include "Utilities/Extensions/BaseClassesExtensions.h"
#include "Utilities/Extensions/TimeSpanExtensions.h"

#include "Engine/Math/FormatError.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Quib::Extensions;
using namespace std::chrono_literals;

TEST(StringExtensionsTest, NumbersParseWholeTextsOrFallBack) {
    // The whole text has to be a number: the leading 12 is not used, the fallback is.
    EXPECT_EQ(ParseInt("12a", 7), 7);
    EXPECT_EQ(ParseInt("-12", 7), -12);
    EXPECT_EQ(ParseFloat(std::string_view(), 0.0f), 0.0f);
    EXPECT_EQ(ParseFloat("2.5"), 2.5f);
    EXPECT_EQ(ParseUShort("65535"), 65535);
    // One above the largest 16-bit value; it falls back instead of wrapping to 0, and -1 does not
    // wrap to 65535.
    EXPECT_EQ(ParseUShort("65536", 3), 3);
    EXPECT_EQ(ParseUShort("-1", 3), 3);
}

TEST(StringExtensionsTest, CharactersReverseAndCapitaliseWholeInUtf8) {
    EXPECT_EQ(Reverse("abc"), "cba");
    // The accented letter takes two bytes in UTF-8, so reversing byte by byte would tear it apart.
    EXPECT_EQ(Reverse("añb"), "bña");
    EXPECT_EQ(Reverse(""), "");
    EXPECT_EQ(ToUpperFirst("apple pie"), "Apple pie");
    EXPECT_EQ(ToUpperFirst("яблоко"), "Яблоко");
    EXPECT_EQ(ToUpperFirst("élan"), "Élan");
    EXPECT_EQ(ToUpperFirst("  "), "  ");
    EXPECT_EQ(ToUpperFirst("1st"), "1st");
    EXPECT_EQ(ToUpperFirst(""), "");
}

TEST(StringExtensionsTest, ColouredValuesGoInsideColourTags) {
    EXPECT_EQ(ColorizeRich("hi", Color::Red), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(FormatColored("Pay {0} now", 5, Color::Red), "Pay <color=#FF0000FF>5</color> now");
    // The number in braces picks the value and colour pair, counted from 0, so the second pair is
    // printed first.
    EXPECT_EQ(FormatColored("{1} of {0}", 3, Color::Blue, "x", Color::Green),
              "<color=#00FF00FF>x</color> of <color=#0000FFFF>3</color>");
    const std::vector<std::pair<std::string, Color>> pairs{{"a", Color::White}};
    EXPECT_EQ(FormatColored("[{0}]", pairs), "[<color=#FFFFFFFF>a</color>]");
    EXPECT_EQ(FormatColored("{0} stays", std::vector<std::pair<std::string, Color>>{}), "{0} stays");
}

TEST(StringExtensionsTest, CountedWordsFollowTheLastDigits) {
    for (int count : {1, 21, 101, 31})
        EXPECT_EQ(GetCountedString(count, "one", "many", "more"), "one") << count;
    for (int count : {2, 23, 104})
        EXPECT_EQ(GetCountedString(count, "one", "many", "more"), "many") << count;
    // 11, 12 and 14 take this form although 1, 2 and 4 do not, and so does 111, which ends in 11.
    // Zero and negative counts belong here too.
    for (int count : {5, 11, 12, 14, 111, 0, -1, -2})
        EXPECT_EQ(GetCountedString(count, "one", "many", "more"), "more") << count;
}

TEST(StringExtensionsTest, TheLastPathComponentIsCutAway) {
    struct Case {
        const char* path;
        const char* expected;
    };
    for (const Case& c :
         {Case{"a/b/c", "a/b"}, Case{"a/b/", "a"}, Case{"/a", ""}, Case{"a", ""}, Case{"abc", ""}, Case{"ab/", ""}})
        EXPECT_EQ(RemoveLastPathComponent(c.path), c.expected) << c.path;
}

TEST(StringExtensionsTest, SpansReadAsClocksWithTotalsInFront) {
    EXPECT_EQ(ToMMSS(-5s), "00:00");
    // Fractions of a second are cut, not rounded: 61.9 s reads as one minute and one second.
    EXPECT_EQ(ToMMSS(std::chrono::duration<double>(61.9)), "01:01");
    EXPECT_EQ(ToHHMM(25h + 3min), "25:03");
    EXPECT_EQ(ToHHMMSS(100h + 2s), "100:00:02");
    EXPECT_EQ(ToHHMMSS(0s), "00:00:00");
    // The leading field holds the total and does not roll over, so two hours are 120 minutes.
    EXPECT_EQ(ToMMSS(2h), "120:00");
}

TEST(StringExtensionsTest, VersionsParseTwoToFourNumbers) {
    EXPECT_EQ(ToVersion("1.2").ToString(), "1.2");
    EXPECT_EQ(ToVersion("1.2.3.4"), (Quib::Version{1, 2, 3, 4}));
    // A third number that is absent sorts below one that is zero, so the two versions are not
    // equal.
    EXPECT_LT(ToVersion("1.2"), ToVersion("1.2.0"));
    EXPECT_LT(ToVersion("1.10"), ToVersion("2.1"));
    for (const char* text : {"1", "1.2.3.4.5", "1..2", "a.b", "1.-2", ""})
        EXPECT_THROW(ToVersion(text), FormatError) << text;
}
