/*
 * Averages the ring's slots in single precision; an empty ring throws, since 0.0f / 0.0f would
 * yield NaN.
 */
#include "Utilities/Containers/FloatHistoryCache.h"

#include <numeric>

namespace Quib {

float FloatHistoryCache::GetAverage() const {
    if (History.empty())
        throw std::logic_error("Sequence contains no elements");
    return std::accumulate(History.begin(), History.end(), 0.0f) / float(History.size());
}

} // namespace Quib
