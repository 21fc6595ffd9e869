/*
 * Checks the conversion between numbers and text in both directions. Tables fix which texts are
 * accepted and how values are written, then random bit patterns go through format and parse and
 * must return bit for bit. A further test switches the process to a German locale, where the C
 * library uses a decimal comma, and expects the same results as before.
 */
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Numbers.h"
#include "Engine/Math/Random.h"

namespace {

struct FloatCase {
    const char* text;
    std::optional<float> value;
};

// Overflow and underflow are treated differently: 1e39 is beyond the largest float and gives no
// value, while 1e-50 is too small and gives zero. 1e-40 is below the normal range but can still be
// held, so it is kept. The words nan and inf are refused although FormatFloat can write them, so
// non-finite values do not round-trip.
TEST(Numbers, ParseFloatTakesTheWholeTextOrNothing) {
    const std::vector<FloatCase> cases = {
        {"0", 0.0f},
        {"1.5", 1.5f},
        {"-2.5e-3", -2.5e-3f},
        {"1e3", 1000.0f},
        {"1E3", 1000.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"007", 7.0f},
        {"3.4028235e38", 3.4028235e38f},
        {"1e-40", 1e-40f},
        {"1e-50", 0.0f},
        {"0.00000000000000000000000000000000000000000000000001", 0.0f},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"1,5", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5f", std::nullopt},
        {"1e", std::nullopt},
        {"-", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e39", std::nullopt},
        {"-3.5e38", std::nullopt},
        {"123456789012345678901234567890123456789012", std::nullopt},
    };
    for (const FloatCase& c : cases) {
        const std::optional<float> parsed = ParseFloat(c.text);
        // Checking presence first, with an assertion that ends the test, means both optionals hold
        // a value inside the branch below.
        ASSERT_EQ(parsed.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (parsed) {
            EXPECT_EQ(*parsed, *c.value) << c.text;
        }
    }
    // Zero and minus zero compare equal, so only the sign bit shows that the minus was kept, also
    // when the value underflowed.
    EXPECT_TRUE(std::signbit(*ParseFloat("-0")));
    EXPECT_TRUE(std::signbit(*ParseFloat("-1e-50")));
}

TEST(Numbers, ParseDoubleReadsExactlyAndUnderflowsToZero) {
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ParseDouble("-1.7976931348623157e308"), -1.7976931348623157e308);
    EXPECT_EQ(ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(ParseDouble("1e309"), std::nullopt);
    // The same text overflows a float but is well within the range of a double.
    EXPECT_EQ(ParseDouble("1e39"), 1e39);
    EXPECT_EQ(ParseDouble("NaN"), std::nullopt);
}

struct IntCase {
    const char* text;
    std::optional<std::int64_t> value;
};

// 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; a parser that went
// through double would return 9007199254740992. One past INT64_MAX must give no value and must not
// wrap round.
TEST(Numbers, ParseInt64KeepsEverySixtyFourBitValueExact) {
    const std::vector<IntCase> cases = {
        {"0", 0},
        {"-0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9007199254740993", 9007199254740993},
        {"007", 7},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {" 1", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(ParseInt64(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
}

struct FormatCase {
    float value;
    const char* text;
};

// Shortest means the fewest digits that still read back as the same value of that type. 0.1f is
// therefore "0.1" as a float, but widened to double it needs "0.10000000149011612", since it is
// not the double nearest to 0.1.
TEST(Numbers, FormatFloatWritesTheShortestText) {
    const std::vector<FormatCase> cases = {
        {0.1f, "0.1"},
        {3.0f, "3"},
        {-0.0f, "-0"},
        {1e20f, "1e+20"},
        {1.5e-7f, "1.5e-07"},
        {123456.79f, "123456.79"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(FormatFloat(c.value), c.text);
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(0.1f), "0.10000000149011612");
}

TEST(Numbers, EveryFiniteValueRoundTripsThroughText) {
    Random random(31);
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach every exponent, very small values and both signs, where random numbers
        // from a range would cluster near its size. Patterns that happen to be NaN or infinite are
        // skipped, as their text is refused by the parser.
        const auto value = std::bit_cast<float>(random.Next());
        if (!std::isfinite(value))
            continue;
        const std::optional<float> back = ParseFloat(FormatFloat(value));
        ASSERT_TRUE(back.has_value()) << FormatFloat(value);
        // Comparing bits instead of values also catches a lost sign on zero.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << FormatFloat(value);

        // Two 32-bit draws fill the upper and lower half of the 64 bits of a double.
        const auto wide = std::bit_cast<double>((std::uint64_t(random.Next()) << 32) | random.Next());
        if (!std::isfinite(wide))
            continue;
        const std::optional<double> wideBack = ParseDouble(FormatDouble(wide));
        ASSERT_TRUE(wideBack.has_value()) << FormatDouble(wide);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*wideBack), std::bit_cast<std::uint64_t>(wide)) << FormatDouble(wide);
    }
}

TEST(Numbers, AGermanLocaleChangesNothing) {
    // The name is copied because the pointer from setlocale may be overwritten by the next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* german = nullptr;
    // Locale names differ between platforms, so the first one that the system accepts is used. A
    // refused name leaves the current locale as it is.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"})
        if (std::setlocale(LC_ALL, name)) {
            german = name;
            break;
        }
    if (!german)
        GTEST_SKIP() << "no German locale is installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8 makes one)";

    char printed[32];
    // This proves that the locale really took effect: snprintf follows it and must write a comma.
    // Otherwise the results below would say nothing.
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    const std::string cLibrary = printed;
    const std::string formatted = FormatFloat(1234.5f);
    const std::string formattedDouble = FormatDouble(-0.25);
    const std::optional<float> parsed = ParseFloat("1234.5");
    const std::optional<double> parsedDouble = ParseDouble("-0.25");
    const std::optional<float> comma = ParseFloat("1,5");
    // The locale belongs to the whole process, so results are collected first and the old locale
    // is restored before any of them is checked. Failure messages and later tests then run under
    // the previous settings.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(cLibrary, "1,5") << "the locale " << german << " did not take";
    EXPECT_EQ(formatted, "1234.5");
    EXPECT_EQ(formattedDouble, "-0.25");
    EXPECT_EQ(parsed, 1234.5f);
    EXPECT_EQ(parsedDouble, -0.25);
    EXPECT_EQ(comma, std::nullopt);
}

} // namespace

TEST(Numbers, HexDigitValueReadsEitherCaseAndRefusesTheRest) {
    // The characters '/' and ':' sit directly before '0' and after '9', and 'g' and 'G' directly
    // after the last hex letters, so a range check that is off by one fails here.
    const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'F', 15}, {'f', 15},
                                          {'g', -1}, {'G', -1}, {' ', -1}, {'/', -1}, {':', -1}};
    for (auto [c, value] : cases)
        EXPECT_EQ(HexDigitValue(c), value) << c;
}
