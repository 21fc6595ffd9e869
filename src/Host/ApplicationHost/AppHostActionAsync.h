#pragma once

#include "Host/ApplicationHost/HostActionBase.h"

namespace Pallix {

/// A start-up step that may complete later; the run waits for its task.
class AppHostActionAsync final : public HostActionBase<Quib::Task<>(IAppHost& host, Quib::CancellationToken token)> {
public:
    /// Throws ArgumentNullError ("action") without a function.
    AppHostActionAsync(AppHostLayer layer, AppHostQueue queue, std::string serviceName, Callback callback);
    AppHostActionAsync(AppHostLayer layer, std::string serviceName, Callback callback);

    /// The function's task.
    Quib::Task<> Execute(IAppHost& host, Quib::CancellationToken token) override;
};

} // namespace Pallix
