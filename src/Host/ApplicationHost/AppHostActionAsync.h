#pragma once

#include "Host/ApplicationHost/HostCallback.h"
#include "Host/ApplicationHost/IAppHost.h"

namespace Pallix {

/// A start-up step that may complete later; the run waits for its task.
class AppHostActionAsync final : public IAppHostAction {
public:
    using Callback = HostCallback<Quib::Task<>(IAppHost& host, Quib::CancellationToken token)>;

    /// Throws ArgumentNullError ("action") without a function.
    AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback);
    AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback callback);

    AppHostLayer Layer() const override { return _layer; }
    AppHostQueue Queue() const override { return _queue; }
    const std::string& ServiceName() const override { return _serviceName; }
    /// The function's task.
    Quib::Task<> Execute(IAppHost& host, Quib::CancellationToken token) override;
    std::string ToString() const override { return _callback.DisplayName(); }

private:
    AppHostLayer _layer;
    AppHostQueue _queue;
    std::string _serviceName;
    Callback _callback;
};

} // namespace Pallix
