#pragma once

#include "Engine/Core/Fields.h"

namespace Quib {

/// A designer-set range of whole numbers. Min above Max is not refused.
struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    static void Describe(Fields<MinMaxInt>& fields);

    /// A whole number from Min to Max, both included.
    int GetRandomBetween() const;
    /// Whether value lies in the range, each end included or not; compared as floats.
    bool Contains(float value, bool includeMin = true, bool includeMax = true) const {
        const bool aboveMin = includeMin ? float(Min) <= value : float(Min) < value;
        const bool belowMax = includeMax ? value <= float(Max) : value < float(Max);
        return aboveMin && belowMax;
    }
    bool Contains(int value, bool includeMin = true, bool includeMax = true) const {
        return Contains(float(value), includeMin, includeMax);
    }

    bool operator==(const MinMaxInt&) const = default;
};

/// Products wrap around on overflow, as int arithmetic does.
MinMaxInt operator*(MinMaxInt range, int n);
inline MinMaxInt operator*(int n, MinMaxInt range) {
    return range * n;
}
/// Both ends divided with truncation toward zero; dividing by 0 gives (0, 0).
MinMaxInt operator/(MinMaxInt range, int n);
/// Sums wrap around on overflow.
MinMaxInt operator+(MinMaxInt a, MinMaxInt b);

} // namespace Quib
