#include "Utilities/Extensions/Color32Extensions.h"

#include "Utilities/Extensions/ColorExtensions.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quib::Extensions {

namespace {
Color Unit(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}
uint8_t AddCapped(uint8_t channel, uint8_t shift) {
    return uint8_t(std::min(int(channel) + int(shift), 255));
}
} // namespace

Color32 Shift(const Color32& c, uint8_t shift) {
    return {AddCapped(c.r, shift), AddCapped(c.g, shift), AddCapped(c.b, shift), c.a};
}

std::string ToHex(const Color32& c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

float GetBrightness(const Color32& c) {
    return GetBrightness(Unit(c));
}

float GetLight(const Color32& c) {
    return GetLight(Unit(c));
}

float GetSaturation(const Color32& c) {
    return GetSaturation(Unit(c));
}

float GetHue(const Color32& c) {
    // The hue does not change with a common scale, so the bytes serve as they are, without rounding.
    return float(GetHue(Color{float(c.r), float(c.g), float(c.b), float(c.a)}));
}

} // namespace Quib::Extensions
