#pragma once

#include "Utilities/Async/Task.h"

namespace Pallix {

/// A screen shown while the host starts.
class IAppSplash {
public:
    virtual ~IAppSplash() = default;
    virtual Quib::Task<> ShowAsync(Quib::CancellationToken token) = 0;
    virtual Quib::Task<> HideAsync(Quib::CancellationToken token) = 0;
};

} // namespace Pallix
