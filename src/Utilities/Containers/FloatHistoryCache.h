#pragma once

#include "Utilities/Containers/HistoryCache.h"

namespace Quib {

class FloatHistoryCache final : public HistoryCache<float> {
public:
    using HistoryCache::HistoryCache;
    /// Throws std::logic_error for a ring of length 0.
    float GetAverage() const override;
};

} // namespace Quib
