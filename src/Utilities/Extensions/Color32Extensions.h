#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <string>

namespace Quib::Extensions {

inline Color32 Set(const Color32&, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r, g, b, a};
}
inline Color32 SetR(Color32 c, uint8_t value) {
    c.r = value;
    return c;
}
inline Color32 SetG(Color32 c, uint8_t value) {
    c.g = value;
    return c;
}
inline Color32 SetB(Color32 c, uint8_t value) {
    c.b = value;
    return c;
}
inline Color32 SetA(Color32 c, uint8_t value) {
    c.a = value;
    return c;
}
inline Color32 SetRGB(const Color32& c, uint8_t r, uint8_t g, uint8_t b) {
    return {r, g, b, c.a};
}
inline Color32 SetRGB(const Color32& c, const Color32& rgb) {
    return {rgb.r, rgb.g, rgb.b, c.a};
}
/// Red, green and blue raised by shift and capped at 255; alpha kept.
Color32 Shift(const Color32& c, uint8_t shift);

/// "#RRGGBBAA" in capitals.
std::string ToHex(const Color32& c);
/// Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
inline uint32_t ToUInt(const Color32& c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}
/// The inverse of ToUInt.
inline Color32 ToColor32(uint32_t value) {
    return {uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), uint8_t(value >> 24)};
}

/// As for colours, with each channel divided by 255 first.
float GetBrightness(const Color32& c);
float GetLight(const Color32& c);
float GetSaturation(const Color32& c);
/// The hue in whole degrees 0..359, as a float.
float GetHue(const Color32& c);

} // namespace Quib::Extensions
