#pragma once

#include "Utilities/MinMax.h"
#include "Utilities/MinMaxInt.h"

#include <cmath>
#include <limits>

namespace Quib::Extensions {

/// range.Min <= value <= range.Max.
inline bool IsInRange(float value, const MinMax& range) {
    return range.Contains(value);
}
inline bool IsInRange(int value, const MinMax& range) {
    return range.Contains(value);
}
/// As MinMaxInt::Contains.
inline bool IsInRange(int value, const MinMaxInt& range, bool includeMin = true, bool includeMax = true) {
    return range.Contains(value, includeMin, includeMax);
}
/// The value is first truncated toward zero to a whole number (2.9 counts as 2); NaN and values beyond the int range
/// count as the smallest int.
inline bool IsInRange(float value, const MinMaxInt& range, bool includeMin = true, bool includeMax = true) {
    const bool representable = value >= -2147483648.0f && value < 2147483648.0f;
    const int whole = representable ? int(std::trunc(value)) : std::numeric_limits<int>::min();
    return range.Contains(whole, includeMin, includeMax);
}

} // namespace Quib::Extensions
