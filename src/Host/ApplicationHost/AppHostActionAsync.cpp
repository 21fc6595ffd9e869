#include "Host/ApplicationHost/AppHostActionAsync.h"

#include "Host/Errors.h"

namespace Pallix {

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName,
                                       Callback callback)
    : _layer(layer), _queue(queue), _serviceName(std::move(serviceName)), _callback(std::move(callback)) {
    if (!_callback.function)
        throw ArgumentNullError("action");
}

AppHostActionAsync::AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback callback)
    : AppHostActionAsync(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)) {}

Quib::Task<> AppHostActionAsync::Execute(IAppHost& host, Quib::CancellationToken token) {
    return _callback.function(host, token);
}

} // namespace Pallix
