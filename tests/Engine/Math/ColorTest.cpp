/*
 * Tests colours in their different forms: hex text, bytes, linear and gamma values, HSV, and plain
 * arithmetic. Many tests go there and back, so an error in either direction shows. Others feed
 * out-of-range values or NaN to pin down where a conversion clamps and where it lets values
 * through.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/FormatError.h"
#include "MathAssertions.h"

namespace {

// Fails every ordered comparison, so a plain min and max clamp may let it through. The tests
// expect it to become byte 0.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct HexCase {
    const char* text;
    Color32 expected;
};

TEST(Color, FromHexReadsSixOrEightDigits) {
    const std::vector<HexCase> cases = {
        {"#FFF4E0", {255, 244, 224, 255}}, {"#5B3A29", {91, 58, 41, 255}},      {"#5b3a29", {91, 58, 41, 255}},
        {"7CC8F5", {124, 200, 245, 255}},  {"#FF7A6B80", {255, 122, 107, 128}}, {"#00000000", {0, 0, 0, 0}},
    };
    for (const HexCase& c : cases)
        EXPECT_EQ(Color32::FromColor(Color::FromHex(c.text)), c.expected) << c.text;
    EXPECT_EQ(Color::FromHex("#FFFFFF"), Color::White);
}

TEST(Color, FromHexRefusesAnythingElseWithAClearMessage) {
    for (const char* text : {"", "#", "#FFF", "#FFF4E", "#FFF4E0F", "#FFF4E0FFF", "#GGGGGG", " #FFF4E0", "#FFF4E0 ",
                             "##FFF4E0", "#FF F4E0", "0xFFF4E0"}) {
        // Both entry points must refuse the text: this one by returning no value, FromHex by
        // throwing a FormatError that quotes the input.
        EXPECT_FALSE(Color::TryFromHex(text).has_value()) << text;
        try {
            Color::FromHex(text);
            // Reached only when FromHex did not throw.
            ADD_FAILURE() << "no error for \"" << text << "\"";
        } catch (const FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""), std::string::npos)
                << error.what();
        }
    }
}

TEST(Color, ToHexWritesCapitalsAndAlphaOnlyWhenTranslucent) {
    for (const char* text :
         {"#FFF4E0", "#5B3A29", "#E2A866", "#9FE3C8", "#7B4FC9", "#A6E22E", "#FF7A6B80", "#00000000"})
        EXPECT_EQ(Color::FromHex(text).ToHex(), text);
    EXPECT_EQ(Color::FromHex("#a6e22e").ToHex(), "#A6E22E");
    // Channels are clamped and rounded: 2 becomes FF, -1 becomes 00, and 0.5 * 255 = 127.5 becomes
    // 128, written 80. Full alpha is left out.
    EXPECT_EQ((Color{2.0f, -1.0f, 0.5f, 1.0f}).ToHex(), "#FF0080");
    EXPECT_EQ((Color{NaN, 0.0f, 0.0f, 0.5f}).ToHex(), "#00000080");
}

TEST(Color, Color32RoundTripsEveryByte) {
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would never
    // end.
    for (int byte = 0; byte < 256; ++byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        const Color32 bytes{value, value, value, value};
        EXPECT_EQ(Color32::FromColor(bytes.ToColor()), bytes) << byte;
    }
    EXPECT_EQ(Color32::FromColor(Color{1.5f, -0.5f, NaN, 1.0f}), (Color32{255, 0, 0, 255}));
}

TEST(Color, LinearAndGammaFollowTheSrgbCurve) {
    // Alpha is not part of the curve, so 0.3 stays as it is in both directions.
    EXPECT_TRUE(Near(Color{0.5f, 0.0f, 1.0f, 0.3f}.ToLinear(), Color{0.21404114f, 0.0f, 1.0f, 0.3f}));
    EXPECT_TRUE(Near(Color{0.21404114f, 0.0f, 1.0f, 0.3f}.ToGamma(), Color{0.5f, 0.0f, 1.0f, 0.3f}));
    // Near black the sRGB curve is a straight line, a division by 12.92. It ends just above 0.04,
    // so both values here fall on it.
    EXPECT_TRUE(Near(Color{0.02f, 0.04f, 0.0f}.ToLinear(), Color{0.02f / 12.92f, 0.04f / 12.92f, 0.0f}));
    // The step of 1/64 is exact in binary, so the loop ends on exactly 1 and covers both ends.
    for (float value = 0.0f; value <= 1.0f; value += 1.0f / 64.0f) {
        const Color color{value, value, value, 1.0f};
        EXPECT_TRUE(Near(color.ToLinear().ToGamma(), color, 2e-6f)) << value;
    }
}

struct HsvCase {
    Color rgb;
    Hsv hsv;
};

// Hue is a fraction of a full turn, so green is 1/3 and magenta 5/6. For (0.5, 0.25, 0.25) the
// value is the maximum 0.5 and the saturation is 0.25 / 0.5 = 0.5. Greys and black have no hue,
// and both hue and saturation are expected as 0.
TEST(Color, HsvConversionsMatchTheColourWheel) {
    const std::vector<HsvCase> cases = {
        {Color::Red, {0.0f, 1.0f, 1.0f}},
        {Color::Green, {1.0f / 3.0f, 1.0f, 1.0f}},
        {Color::Blue, {2.0f / 3.0f, 1.0f, 1.0f}},
        {Color::Magenta, {5.0f / 6.0f, 1.0f, 1.0f}},
        {Color{1.0f, 0.5f, 0.0f}, {1.0f / 12.0f, 1.0f, 1.0f}},
        {Color{0.5f, 0.25f, 0.25f}, {0.0f, 0.5f, 0.5f}},
        {Color::White, {0.0f, 0.0f, 1.0f}},
        {Color::Gray, {0.0f, 0.0f, 0.5f}},
        {Color::Black, {0.0f, 0.0f, 0.0f}},
    };
    for (const HsvCase& c : cases) {
        const Hsv hsv = RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-6f) << Show(c.rgb);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-6f) << Show(c.rgb);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-6f) << Show(c.rgb);
        EXPECT_TRUE(Near(HSVToRGB(c.hsv), c.rgb)) << Show(c.rgb);
    }
    // Hue wraps around: 1 is red again and -1/3 equals 2/3, blue. Saturation is clamped to 1, but
    // a value above 1 is kept, which allows colours brighter than white.
    EXPECT_TRUE(Near(HSVToRGB({1.0f, 1.0f, 1.0f}), Color::Red));
    EXPECT_TRUE(Near(HSVToRGB({-1.0f / 3.0f, 1.0f, 1.0f}), Color::Blue));
    EXPECT_TRUE(Near(HSVToRGB({0.0f, 2.0f, 1.0f}, 0.25f), Color{1.0f, 0.0f, 0.0f, 0.25f}));
    EXPECT_TRUE(Near(HSVToRGB({0.0f, 0.0f, 2.0f}), Color{2.0f, 2.0f, 2.0f}));
}

TEST(Color, ArithmeticTintsAndBlends) {
    const Color tint = Color{1.0f, 0.5f, 0.25f, 0.5f} * Color{0.5f, 0.5f, 1.0f, 1.0f};
    EXPECT_EQ(tint, (Color{0.5f, 0.25f, 0.25f, 0.5f}));
    // Scaling by a number includes alpha, so opaque white becomes half transparent.
    EXPECT_EQ(Color::White * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Alpha takes part in the sums as well: 1 + 1 - 1 leaves 1.
    EXPECT_EQ(Color::Red + Color::Blue - Color::Magenta, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    // The blend factor is clamped, so 2 stops at the end colour.
    EXPECT_EQ(Lerp(Color::Black, Color::White, 2.0f), Color::White);
    EXPECT_TRUE(Near(Lerp(Color::Clear, Color::White, 0.25f), Color{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(Color::Red.WithAlpha(0.0f), (Color{1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Color{}, Color::Black);
}

} // namespace
