#pragma once

#include "Engine/Core/Fields.h"
#include "Engine/Math/Color.h"

class Random;

/// A number that is either a constant or drawn uniformly between two ends. In content it is a number, or an array
/// of its two ends.
struct ValueRange {
    float min = 0.0f;
    float max = 0.0f;

    ValueRange() = default;
    ValueRange(float constant) : min(constant), max(constant) {}
    ValueRange(float min, float max) : min(min), max(max) {}

    bool IsConstant() const { return min == max; }
    /// A constant gives itself without drawing, so constants never move the generator.
    float Pick(Random& random) const;
    bool operator==(const ValueRange&) const = default;
};

/// A colour that is either a constant or a blend, drawn uniformly, between two. In content it is a colour, or an
/// array of two colours.
struct ColorRange {
    Color min = Color::White;
    Color max = Color::White;

    ColorRange() = default;
    ColorRange(Color constant) : min(constant), max(constant) {}
    ColorRange(Color min, Color max) : min(min), max(max) {}

    bool IsConstant() const { return min == max; }
    Color Pick(Random& random) const;
    bool operator==(const ColorRange&) const = default;
};

template <>
struct FieldCodec<ValueRange> {
    static bool Read(ValueRange& value, JsonView json, ReadContext& context);
    static void Write(const ValueRange& value, JsonOut out, WriteContext& context);
    static void Copy(ValueRange& target, const ValueRange& source, CloneContext&) { target = source; }
};

template <>
struct FieldCodec<ColorRange> {
    static bool Read(ColorRange& value, JsonView json, ReadContext& context);
    static void Write(const ColorRange& value, JsonOut out, WriteContext& context);
    static void Copy(ColorRange& target, const ColorRange& source, CloneContext&) { target = source; }
};
