/*
 * Keeps the cancellation source in a function-local static, so Instance and GlobalToken share it.
 */
#include "Host/Threading/EngineCancellationTokenSource.h"

#include "Engine/Core/RunState.h"

namespace Pallix::Threading {

Quib::CancellationSource& EngineCancellationTokenSource::Instance() {
    static RunStatic<Quib::CancellationSource> instance;
    return *instance;
}

} // namespace Pallix::Threading
