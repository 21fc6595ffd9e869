#pragma once

#include "Host/ApplicationHost/HostCallback.h"
#include "Host/ApplicationHost/IAppHost.h"
#include "Host/Errors.h"

#include <string>
#include <utility>

namespace Pallix {

/// What every start-up step keeps: its layer, queue and service, and the function it calls.
template <class Signature>
class HostActionBase : public IAppHostAction {
public:
    using Callback = HostCallback<Signature>;

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    std::string ToString() const override { return _callback.DisplayName(); }

protected:
    /// Throws ArgumentNullError ("action") without a function.
    HostActionBase(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback)
        : _layer(layer), _queue(queue), _serviceName(std::move(serviceName)), _callback(std::move(callback)) {
        if (!_callback.function)
            throw ArgumentNullError("action");
    }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;

protected:
    Callback _callback;
};

} // namespace Pallix
