/*
 * Checks packing colours to text and integers, shifting channels, and reading hue, saturation and
 * lightness, for both float and byte colours.
 */
#include "Utilities/Extensions/ColorExtensions.h"
#include "Utilities/Extensions/Color32Extensions.h"

#include "Engine/Math/Random.h"

#include <gtest/gtest.h>

using namespace Quib::Extensions;

TEST(ColorExtensionsTest, BytesPackToTextAndIntegersAndBack) {
    const Color32 orange{255, 128, 0, 255};
    EXPECT_EQ(ToHex(orange), "#FF8000FF");
    // Alpha fills the top byte, then red, green and blue: FF, FF, 80, 00.
    EXPECT_EQ(ToUInt(orange), 0xFFFF8000u);
    EXPECT_EQ(ToColor32(0xFFFF8000u), orange);
    EXPECT_EQ(ToHex(Color::Red), "#FF0000FF");
    EXPECT_EQ(ToHex(Color{0.5f, 2.0f, -1.0f, 0.0f}), "#80FF0000"); // 127.5 rounds to the even 128
}

TEST(ColorExtensionsTest, ShiftsStayWithinTheChannelsAndKeepAlpha) {
    // 250 + 10 would be 260, so red stops at 255 instead of wrapping to 4; alpha keeps its 7.
    EXPECT_EQ(Shift(Color32{250, 10, 0, 7}, 10), (Color32{255, 20, 10, 7}));
    EXPECT_EQ(Shift(Color{0.9f, 0.5f, 0.0f, 0.3f}, 0.25f), (Color{1.0f, 0.75f, 0.25f, 0.3f}));
    // The three colour channels come from the second argument and alpha from the first.
    EXPECT_EQ(SetRGB(Color32{1, 2, 3, 4}, Color32{9, 9, 9, 9}), (Color32{9, 9, 9, 4}));
    EXPECT_EQ(SetA(Color::Red, 0.5f), (Color{1, 0, 0, 0.5f}));
}

TEST(ColorExtensionsTest, HueSaturationAndLightnessFollowTheColourWheel) {
    struct Case {
        Color color;
        int hue;
        float saturation;
        float brightness;
    };
    for (const Case& c : {
             Case{Color::Green, 120, 1.0f, 0.5f},
             Case{Color::Blue, 240, 1.0f, 0.5f},
             Case{Color::Gray, 0, 0.0f, 0.5f},
             Case{Color{1.0f, 0.5f, 0.0f}, 30, 1.0f, 0.5f},
             Case{Color{0.2f, 0.1f, 0.1f}, 0, 1.0f / 3.0f, 0.15f},
             Case{Color{1.0f, 0.0f, 0.4f / 60.0f}, 0, 1.0f, 0.5f}, // 359.6 degrees rounds round to red
             Case{Color{1.0f, 0.0f, 0.6f / 60.0f}, 359, 1.0f, 0.5f},
         }) {
        // The dark red case works out as max 0.2 and min 0.1: brightness is their mean, 0.15, and
        // saturation is 0.1 / (0.2 + 0.1) = 1/3.
        EXPECT_EQ(GetHue(c.color), c.hue) << c.color.r << " " << c.color.g << " " << c.color.b;
        EXPECT_NEAR(GetSaturation(c.color), c.saturation, 1e-5f);
        EXPECT_NEAR(GetBrightness(c.color), c.brightness, 1e-5f);
    }
    EXPECT_EQ(GetHue(Color32{0, 0, 255, 255}), 240.0f);
    EXPECT_EQ(GetHue(Color32{255, 0, 1, 255}), 0.0f); // 359.76 degrees
    EXPECT_NEAR(GetSaturation(Color32{128, 128, 128, 255}), 0.0f, 1e-6f);
    EXPECT_NEAR(GetLight(Color{1, 1, 1}), 1.0f, 1e-6f);
    // Red counts for 0.2 here, while its brightness, the mean of the highest and lowest channel,
    // would be 0.5.
    EXPECT_NEAR(GetLight(Color32{255, 0, 0, 255}), 0.2f, 1e-6f);
}

TEST(ColorExtensionsTest, RandomColoursAreDrawn) {
    ::Random::Seed(6);
    const Color first = RandomColor();
    EXPECT_NE(first, RandomColor());
    EXPECT_NE(first, Color::Clear);
    EXPECT_EQ(first.a, 1.0f);
    const Color32 bytes = RandomColor<Color32>();
    EXPECT_EQ(bytes.a, 255);
    EXPECT_NE(bytes, RandomColor<Color32>());
}
