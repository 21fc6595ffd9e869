#pragma once

#include "Host/ApplicationHost/HostCallback.h"
#include "Host/ApplicationHost/IAppHost.h"

namespace Pallix {

/// A start-up step that completes within its call.
class AppHostAction final : public IAppHostAction {
public:
    using Callback = HostCallback<void(IAppHost& host)>;

    /// Throws ArgumentNullError ("action") without a function.
    AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback);
    AppHostAction(AppHostLayer layer, std::string serviceName, Callback callback);
    AppHostAction(AppHostLayer layer, Callback callback);

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    /// Calls the function and gives a completed task; the token is not looked at.
    Quib::Task<> Execute(IAppHost& host, Quib::CancellationToken token) override;
    std::string ToString() const override { return _callback.DisplayName(); }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Callback _callback;
};

} // namespace Pallix
