#pragma once

#include "Utilities/Async/CancellationToken.h"
#include "Utilities/Async/Task.h"

// Waiting for the internet before something that needs it.
namespace ZorvTools::NetworkUtils {

/// True unless the device reports no connection.
bool IsInternetReachable();
/// Ends once the internet is reachable, looking every 200 ms of real time. A token that can never be cancelled is
/// replaced by the game's global one; cancelling ends the task as cancelled.
Quib::Task<> WaitForInternetReachableAsync(Quib::CancellationToken cancellation = {});
/// True as soon as the internet is reachable, false once timeoutSeconds have passed without it.
Quib::Task<bool> WaitForInternetReachableAsync(float timeoutSeconds, Quib::CancellationToken cancellation = {});

} // namespace ZorvTools::NetworkUtils
