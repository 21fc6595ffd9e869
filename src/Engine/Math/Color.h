#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hue, saturation and value, each in [0, 1]; hue 0 is red, 1/3 green, 2/3 blue.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

/// A colour as four floats, usually in [0, 1] but free to go beyond for bright or additive use. In gamma (sRGB)
/// space unless said otherwise: content and the interface give colours that way; lighting works in linear space.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Gray;

    /// "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out, either letter case); throws FormatError otherwise.
    static Color FromHex(std::string_view text);
    /// As FromHex, with no value instead of the error.
    static std::optional<Color> TryFromHex(std::string_view text);
    /// "#RRGGBB" in capitals when fully opaque, else "#RRGGBBAA"; components are clamped to [0, 1] first.
    std::string ToHex() const;

    /// sRGB gamma to linear on r, g and b; alpha is kept.
    Color ToLinear() const;
    /// Linear to sRGB gamma on r, g and b; alpha is kept.
    Color ToGamma() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color& operator+=(const Color& other);
    Color& operator-=(const Color& other);
    Color& operator*=(const Color& other);
    Color& operator*=(float factor);
    bool operator==(const Color&) const = default;
};

inline Color operator+(Color a, const Color& b) {
    return a += b;
}
inline Color operator-(Color a, const Color& b) {
    return a -= b;
}
/// Component-wise product, alpha included: tints.
inline Color operator*(Color a, const Color& b) {
    return a *= b;
}
inline Color operator*(Color a, float factor) {
    return a *= factor;
}
inline Color operator*(float factor, Color a) {
    return a *= factor;
}
inline Color operator/(Color a, float divisor) {
    return a *= 1.0f / divisor;
}

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

/// Interpolates all four components, t clamped to [0, 1].
Color Lerp(const Color& a, const Color& b, float t);
/// As Lerp, but t may run outside [0, 1].
Color LerpUnclamped(const Color& a, const Color& b, float t);
/// Hue in [0, 1), saturation in [0, 1] and value (the largest of r, g, b); alpha is dropped. Grey gives hue 0.
Hsv RGBToHSV(const Color& color);
/// The hue wraps (1.25 is 0.25); saturation is clamped to [0, 1]; value is kept, so above 1 gives a bright colour.
Color HSVToRGB(const Hsv& hsv, float alpha = 1.0f);

/// A colour as four bytes, for pixels and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Each component clamped to [0, 1] and rounded to the nearest of 0..255; NaN gives 0.
    static Color32 FromColor(const Color& color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};
