/*
 * Polls the connection state in two coroutines, one waiting without limit and one within a time
 * budget. Both look before their first delay, so a reachable network ends them without waiting,
 * and a timeout of 0 or less still gets one look.
 */
#include "Framework/Build/NetworkUtils.h"

#include "Engine/System/Network.h"
#include "Host/Threading/EngineCancellationTokenSource.h"

#include <algorithm>
#include <cmath>

namespace ZorvTools::NetworkUtils {

namespace {

constexpr int CheckMilliseconds = 200;

} // namespace

bool IsInternetReachable() {
    return Network::IsReachable();
}

Quib::Task<> WaitForInternetReachableAsync(Quib::CancellationToken cancellation) {
    const Quib::CancellationToken token =
        cancellation.CanBeCancelled() ? cancellation : Pallix::Threading::EngineCancellationTokenSource::GlobalToken();
    while (!IsInternetReachable()) {
        Quib::Task<> wait = Quib::Delay(CheckMilliseconds, token);
        co_await wait;
    }
}

Quib::Task<bool> WaitForInternetReachableAsync(float timeoutSeconds, Quib::CancellationToken cancellation) {
    int remaining = int(timeoutSeconds * 1000.0f);
    while (true) {
        if (IsInternetReachable())
            co_return true;
        if (remaining <= 0)
            co_return false;
        // The last wait is cut to what is left: 0.5 s runs as 200, 200 and 100 ms, followed by a
        // final look. Only the requested delays are counted against the budget.
        const int wait = std::min(CheckMilliseconds, remaining);
        Quib::Task<> delay = Quib::Delay(wait, cancellation);
        co_await delay;
        remaining -= wait;
    }
}

} // namespace ZorvTools::NetworkUtils
