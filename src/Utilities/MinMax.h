#pragma once

#include "Engine/Core/Fields.h"

namespace Quib {

/// A designer-set float range. Min above Max is not refused: tests and draws then follow the ends as given.
struct MinMax {
    float Min = 0.0f;
    float Max = 0.0f;

    static void Describe(Fields<MinMax>& fields);

    /// A float drawn between Min and Max, both included.
    float GetRandomBetween() const;
    /// Min <= value <= Max.
    bool Contains(float value) const { return Min <= value && value <= Max; }
    bool Contains(int value) const { return Contains(float(value)); }

    bool operator==(const MinMax&) const = default;
};

inline MinMax operator*(MinMax range, float n) {
    return {range.Min * n, range.Max * n};
}
inline MinMax operator*(float n, MinMax range) {
    return range * n;
}
inline MinMax operator/(MinMax range, float n) {
    return {range.Min / n, range.Max / n};
}
inline MinMax operator+(MinMax a, MinMax b) {
    return {a.Min + b.Min, a.Max + b.Max};
}

} // namespace Quib
