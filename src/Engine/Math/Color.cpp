/*
 * Converts colours between floats, hex text, bytes, HSV and linear space, and does their
 * arithmetic. Float results are mostly left unclamped; the limit to [0, 1] comes in ToByte, which
 * both Color32::FromColor and ToHex go through.
 */
#include "Engine/Math/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Math/FormatError.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Scalar.h"

namespace {

std::uint8_t ToByte(float component) {
    // Clamping comes before the cast, since a value outside 0..255 would wrap in a byte: 0.2 gives
    // 51, 1.5 gives 255.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(component) * 255.0f));
}

float GammaToLinear(float c) {
    // The straight part near black also takes negative input, for which pow would give NaN. The
    // two thresholds are the same point seen from each side: 0.04045 / 12.92 is about 0.0031308.
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float LinearToGamma(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

} // namespace

std::optional<Color> Color::TryFromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    // Alpha starts at 1 and stays so when the text has only six digits.
    float components[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // The length is even by now, so i + 1 is in range. "80" gives 8 * 16 + 0 = 128, stored as
        // 128 / 255.
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        components[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{components[0], components[1], components[2], components[3]};
}

Color Color::FromHex(std::string_view text) {
    if (auto color = TryFromHex(text))
        return *color;
    throw FormatError(fmt::format("colour \"{}\" is not #RRGGBB or #RRGGBBAA in hexadecimal digits", text));
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::FromColor(*this);
    // Opacity is judged after rounding, so an alpha of 0.999 becomes 255 and is left out of the
    // text.
    if (bytes.a == 255)
        return fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color Color::ToLinear() const {
    return {GammaToLinear(r), GammaToLinear(g), GammaToLinear(b), a};
}

Color Color::ToGamma() const {
    return {LinearToGamma(r), LinearToGamma(g), LinearToGamma(b), a};
}

Color& Color::operator+=(const Color& other) {
    r += other.r;
    g += other.g;
    b += other.b;
    a += other.a;
    return *this;
}

Color& Color::operator-=(const Color& other) {
    r -= other.r;
    g -= other.g;
    b -= other.b;
    a -= other.a;
    return *this;
}

Color& Color::operator*=(const Color& other) {
    r *= other.r;
    g *= other.g;
    b *= other.b;
    a *= other.a;
    return *this;
}

Color& Color::operator*=(float factor) {
    r *= factor;
    g *= factor;
    b *= factor;
    a *= factor;
    return *this;
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Hsv RGBToHSV(const Color& color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float range = max - min;
    Hsv hsv{0.0f, max > 0.0f ? range / max : 0.0f, max};
    // Grey has no hue and would divide by zero below; written as a negation, the test also catches
    // a NaN range.
    if (!(range > 0.0f))
        return hsv;
    float sixths;
    // The largest component picks the third of the colour wheel, and the difference of the other
    // two gives the offset in it. On a tie the earlier branch wins: yellow takes the red one and
    // gets 1, a hue of 1/6.
    if (max == color.r)
        sixths = (color.g - color.b) / range;
    else if (max == color.g)
        sixths = 2.0f + (color.b - color.r) / range;
    else
        sixths = 4.0f + (color.r - color.g) / range;
    // The red branch can go negative: (1, 0, 0.5) gives -0.5 sixths, which wraps to a hue of about
    // 0.917.
    hsv.h = Repeat(sixths / 6.0f, 1.0f);
    return hsv;
}

Color HSVToRGB(const Hsv& hsv, float alpha) {
    const float h = Repeat(hsv.h, 1.0f) * 6.0f;
    const float s = Clamp01(hsv.s);
    const float v = hsv.v;
    // The cap at 5 covers a hue so near 1 that the product rounds up to 6.
    const int sector = std::min(FloorToInt(h), 5);
    const float f = h - static_cast<float>(sector);
    // p is the lowest component, q falls and t rises across the sector. Hue 0.25 with s and v at 1
    // gives h = 1.5, sector 1, f = 0.5, so q = 0.5 and the colour is (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p, alpha};
    case 1:
        return {q, v, p, alpha};
    case 2:
        return {p, v, t, alpha};
    case 3:
        return {p, q, v, alpha};
    case 4:
        return {t, p, v, alpha};
    default:
        return {v, p, q, alpha};
    }
}

Color32 Color32::FromColor(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}
