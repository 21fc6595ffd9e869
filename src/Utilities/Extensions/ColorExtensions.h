#pragma once

#include "Engine/Math/Color.h"

#include <string>

namespace Quib::Extensions {

/// A colour of the four channels given; c itself is not used.
inline Color Set(const Color&, float r, float g, float b, float a) {
    return {r, g, b, a};
}
inline Color SetR(Color c, float value) {
    c.r = value;
    return c;
}
inline Color SetG(Color c, float value) {
    c.g = value;
    return c;
}
inline Color SetB(Color c, float value) {
    c.b = value;
    return c;
}
inline Color SetA(Color c, float value) {
    c.a = value;
    return c;
}
/// The given red, green and blue with c's alpha.
inline Color SetRGB(const Color& c, float r, float g, float b) {
    return {r, g, b, c.a};
}
inline Color SetRGB(const Color& c, const Color& rgb) {
    return {rgb.r, rgb.g, rgb.b, c.a};
}
/// Red, green and blue raised by shift and held in 0..1; alpha kept.
Color Shift(const Color& c, float shift);

/// "#RRGGBBAA" in capitals, from the colour's bytes.
std::string ToHex(const Color& c);

/// (max + min) / 2 of red, green and blue.
float GetBrightness(const Color& c);
/// 0.2 red + 0.7 green + 0.1 blue.
float GetLight(const Color& c);
/// The saturation of the hue-saturation-lightness model, 0 for greys.
float GetSaturation(const Color& c);
/// The hue in whole degrees, 0..359, ties rounded to even; greys give 0. Scaling all channels does not change it.
int GetHue(const Color& c);

/// A random colour: red, green and blue each a unit draw, alpha 1. RandomColor<Color32>() gives bytes, alpha 255.
template <class C = Color>
C RandomColor();
template <>
Color RandomColor<Color>();
template <>
Color32 RandomColor<Color32>();

} // namespace Quib::Extensions
