#pragma once

#include <algorithm>

namespace Quib::DateTimeUtils {

/// The later of two dates; b when they are equal.
template <class TimePoint>
TimePoint Max(TimePoint a, TimePoint b) {
    return std::max(b, a);
}
/// The earlier of two dates; b when they are equal.
template <class TimePoint>
TimePoint Min(TimePoint a, TimePoint b) {
    return std::min(b, a);
}

} // namespace Quib::DateTimeUtils
