/*
 * Derives brightness, saturation and hue from the largest and smallest of red, green and blue,
 * leaving alpha out. The byte-colour overloads of these measures end up here too, after converting
 * their channels to floats.
 */
#include "Utilities/Extensions/ColorExtensions.h"

#include "Engine/Math/Scalar.h"
#include "Utilities/Extensions/Color32Extensions.h"
#include "Utilities/Random.h"

#include <algorithm>

namespace Quib::Extensions {

Color Shift(const Color& c, float shift) {
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

std::string ToHex(const Color& c) {
    return ToHex(Color32::FromColor(c));
}

float GetBrightness(const Color& c) {
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2.0f;
}

float GetLight(const Color& c) {
    return 0.2f * c.r + 0.7f * c.g + 0.1f * c.b;
}

float GetSaturation(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    if (Approximately(max, min))
        return 0.0f;
    // Each divisor is the widest spread possible at that lightness, so (1, 0.5, 0.5), with
    // lightness 0.75, gives 0.5 / 0.5 = 1.
    if ((max + min) / 2.0f <= 0.5f)
        return (max - min) / (max + min);
    return (max - min) / (2.0f - max - min);
}

int GetHue(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float delta = max - std::min({c.r, c.g, c.b});
    if (delta == 0.0f)
        return 0;
    float h = 0.0f;
    // The largest channel picks the part of the circle, centred on 0, 2 or 4 sixths of a turn.
    // Only the red part can go negative: (1, 0, 0.5) gives -30, then 330.
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = (c.b - c.r) / delta + 2.0f;
    else
        h = (c.r - c.g) / delta + 4.0f;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
    // Just below a full turn rounds up to it, which is red again.
    const int hue = RoundToInt(h);
    return hue >= 360 ? hue - 360 : hue;
}

template <>
Color RandomColor<Color>() {
    return Random::GetColor();
}

template <>
Color32 RandomColor<Color32>() {
    return Random::GetColor32();
}

} // namespace Quib::Extensions
