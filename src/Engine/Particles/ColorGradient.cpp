/*
 * Finds the colour at a time by scanning the keys in order for the first one not earlier, then
 * blending from its predecessor.
 */
#include "Engine/Particles/ColorGradient.h"

void GradientKey::Describe(Fields<GradientKey>& fields) {
    fields.Add("time", &GradientKey::time);
    fields.Add("color", &GradientKey::color);
}

void ColorGradient::Describe(Fields<ColorGradient>& fields) {
    fields.Add("keys", &ColorGradient::keys);
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White;
    // Negated so that a NaN time takes the first colour instead of falling through to the last.
    if (!(time > keys.front().time))
        return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& next = keys[i];
        if (time <= next.time) {
            const GradientKey& previous = keys[i - 1];
            float span = next.time - previous.time;
            return span > 0.0f ? Lerp(previous.color, next.color, (time - previous.time) / span) : next.color;
        }
    }
    return keys.back().color;
}
