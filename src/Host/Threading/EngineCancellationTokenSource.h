#pragma once

#include "Utilities/Async/CancellationToken.h"

namespace Pallix::Threading {

/// The game's one cancellation source, made on first use; nothing in the game cancels it.
class EngineCancellationTokenSource {
public:
    static Quib::CancellationSource& Instance();
    static Quib::CancellationToken GlobalToken() { return Instance().Token(); }
};

} // namespace Pallix::Threading
