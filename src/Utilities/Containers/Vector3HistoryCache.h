#pragma once

#include "Engine/Math/Vector.h"
#include "Utilities/Containers/HistoryCache.h"
#include "Utilities/Extensions/VectorExtensions.h"

namespace Quib {

class Vector3HistoryCache final : public HistoryCache<Vector3> {
public:
    using HistoryCache::HistoryCache;
    /// Zero for a ring of length 0.
    Vector3 GetAverage() const override { return Extensions::Average(History); }
};

} // namespace Quib
