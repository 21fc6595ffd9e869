#pragma once

#include "Host/ApplicationHost/HostActionBase.h"

namespace Pallix {

/// A start-up step that completes within its call.
class AppHostAction final : public HostActionBase<void(IAppHost& host)> {
public:
    /// Throws ArgumentNullError ("action") without a function.
    AppHostAction(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback);
    AppHostAction(AppHostLayer layer, std::string serviceName, Callback callback);
    AppHostAction(AppHostLayer layer, Callback callback);

    /// Calls the function and gives a completed task; the token is not looked at.
    Quib::Task<> Execute(IAppHost& host, Quib::CancellationToken token) override;
};

} // namespace Pallix
