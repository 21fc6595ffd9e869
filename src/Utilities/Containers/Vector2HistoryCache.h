#pragma once

#include "Engine/Math/Vector.h"
#include "Utilities/Containers/HistoryCache.h"
#include "Utilities/Extensions/VectorExtensions.h"

namespace Quib {

class Vector2HistoryCache final : public HistoryCache<Vector2> {
public:
    using HistoryCache::HistoryCache;
    /// Zero for a ring of length 0.
    Vector2 GetAverage() const override { return Extensions::Average(History); }
};

} // namespace Quib
