/*
 * Runs a plain function as a start-up step, calling it directly inside Execute.
 */
#include "Host/ApplicationHost/AppHostAction.h"

namespace Pallix {

AppHostAction::AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback)
    : HostActionBase(layer, queue, std::move(serviceName), std::move(callback)) {}

AppHostAction::AppHostAction(AppHostLayer layer, std::string serviceName, Callback callback)
    : AppHostAction(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)) {}

// The empty service name means that the host's run does not time this step.
AppHostAction::AppHostAction(AppHostLayer layer, Callback callback)
    : AppHostAction(layer, AppHostQueue::Main, std::string(), std::move(callback)) {}

Quib::Task<> AppHostAction::Execute(IAppHost& host, Quib::CancellationToken) {
    // An exception from the function leaves Execute itself, before there is a task.
    _callback.function(host);
    return Quib::Task<>::Completed();
}

} // namespace Pallix
