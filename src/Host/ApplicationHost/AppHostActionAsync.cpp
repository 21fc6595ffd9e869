/*
 * Wraps a function that returns a task as a start-up step and passes that task on unchanged.
 */
#include "Host/ApplicationHost/AppHostActionAsync.h"

namespace Pallix {

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName,
                                       Callback callback)
    : HostActionBase(layer, queue, std::move(serviceName), std::move(callback)) {}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback callback)
    : AppHostActionAsync(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)) {}

Quib::Task<> AppHostActionAsync::Execute(IAppHost& host, Quib::CancellationToken token) {
    // The function gets the token and can react to cancellation while working; the host checks it
    // only between steps.
    return _callback.function(host, token);
}

} // namespace Pallix
