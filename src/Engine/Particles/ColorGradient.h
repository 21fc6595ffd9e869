#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Color.h"

#include <vector>

/// One key of a ColorGradient.
struct GradientKey {
    float time = 0.0f; ///< 0..1
    Color color = Color::White;

    static void Describe(Fields<GradientKey>& fields);
    bool operator==(const GradientKey&) const = default;
};

/// Colours (alpha included) over 0..1, blended linearly between keys and held beyond the first and last. An empty
/// gradient is white everywhere.
struct ColorGradient {
    std::vector<GradientKey> keys; ///< in rising time; Evaluate sorts nothing

    static void Describe(Fields<ColorGradient>& fields);

    ColorGradient() = default;
    ColorGradient(std::vector<GradientKey> keys) : keys(std::move(keys)) {}
    /// From one colour at 0 to another at 1.
    static ColorGradient Between(Color start, Color end) { return ColorGradient({{0.0f, start}, {1.0f, end}}); }

    Color Evaluate(float time) const;
    bool operator==(const ColorGradient&) const = default;
};
