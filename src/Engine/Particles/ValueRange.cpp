/*
 * Draws values from number and colour ranges, and reads and writes those ranges as JSON. A range
 * with equal ends counts as a constant and is written as a single value, otherwise as an array of
 * two. Reading accepts both forms and assigns the target only once every part has been read.
 */
#include "Engine/Particles/ValueRange.h"

#include "Engine/Math/Random.h"

float ValueRange::Pick(Random& random) const {
    return IsConstant() ? min : random.Range(min, max);
}

Color ColorRange::Pick(Random& random) const {
    // One draw serves the whole colour, so its channels move together along the line between the
    // two ends.
    return IsConstant() ? min : LerpUnclamped(min, max, random.Value());
}

bool FieldCodec<ValueRange>::Read(ValueRange& value, JsonView json, ReadContext& context) {
    if (!json.IsArray()) {
        double constant = 0;
        if (!detail::ReadDouble(constant, json, context))
            return false;
        value = ValueRange(float(constant));
        return true;
    }
    // Exactly two numbers are accepted, in the order given; the ends are not sorted. [2, 2] reads
    // as a constant and would be written back as plain 2.
    if (json.Size() != 2) {
        context.Fail("expected a number or an array of two numbers, found an array of " + std::to_string(json.Size()));
        return false;
    }
    double min = 0, max = 0;
    if (!detail::ReadDouble(min, json[0], context) || !detail::ReadDouble(max, json[1], context))
        return false;
    value = ValueRange(float(min), float(max));
    return true;
}

void FieldCodec<ValueRange>::Write(const ValueRange& value, JsonOut out, WriteContext&) {
    if (value.IsConstant()) {
        out.SetDouble(value.min);
        return;
    }
    out.MakeArray();
    out.Append().SetDouble(value.min);
    out.Append().SetDouble(value.max);
}

namespace {

/// Two colours are an array whose first element is itself a colour: a text or an array.
bool IsColorPair(JsonView json) {
    // Tells [1, 0, 0], one colour made of numbers, from [[1, 0, 0], [0, 0, 1]], a pair. An empty
    // array isn't a pair either and goes to the colour codec.
    return json.IsArray() && json.Size() > 0 && (json[0].IsString() || json[0].IsArray());
}

} // namespace

bool FieldCodec<ColorRange>::Read(ColorRange& value, JsonView json, ReadContext& context) {
    if (!IsColorPair(json)) {
        Color constant;
        if (!FieldCodec<Color>::Read(constant, json, context))
            return false;
        value = ColorRange(constant);
        return true;
    }
    // The first element already looks like a colour, so a wrong count is reported as a bad pair
    // rather than passed to the colour codec.
    if (json.Size() != 2) {
        context.Fail("expected a colour or an array of two colours, found an array of " + std::to_string(json.Size()));
        return false;
    }
    Color min, max;
    if (!FieldCodec<Color>::Read(min, json[0], context) || !FieldCodec<Color>::Read(max, json[1], context))
        return false;
    value = ColorRange(min, max);
    return true;
}

void FieldCodec<ColorRange>::Write(const ColorRange& value, JsonOut out, WriteContext& context) {
    if (value.IsConstant()) {
        FieldCodec<Color>::Write(value.min, out, context);
        return;
    }
    out.MakeArray();
    FieldCodec<Color>::Write(value.min, out.Append(), context);
    FieldCodec<Color>::Write(value.max, out.Append(), context);
}
