#pragma once

#include "Host/ApplicationHost/CommonAppHost.h"

#include <vector>

namespace Pallix::ApplicationHost {

/// Collects the start-up actions and modules of the game's host, then builds it.
class CommonAppHostBuilder final : public IAppHostBuilder {
public:
    CommonAppHostBuilder();

    IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) override;
    IAppHostBuilder& AddModule(std::shared_ptr<IAppHostModule> module,
                               AddModuleOptions options = AddModuleOptions::None) override;
    /// Forgets the modules; the host shares the container, collections and dispatcher with this builder.
    std::shared_ptr<IAppHost> Build() override;

    /// The container the host will own, made with the default options on first use.
    Ioc::ServiceContainer& GetServiceContainer();

    /// The start-up's optional companions; the game sets none of them.
    void SetSplash(std::shared_ptr<IAppSplash> splash) { _parts.splash = std::move(splash); }
    void SetBootstrapLogger(std::shared_ptr<IBootstrapLogger> logger) { _parts.logger = std::move(logger); }
    void SetProgressMonitor(std::shared_ptr<IBootstrapProgressMonitor> monitor) {
        _parts.progressMonitor = std::move(monitor);
    }

    /// Actions recorded so far, over all four passes.
    int ActionCount() const;
    /// The layers recorded so far, highest first.
    const std::vector<AppHostLayer>& Layers() { return _parts.layers->Layers(); }

private:
    IAppHostBuilder& AddAction(std::shared_ptr<IAppHostAction> action, bool configure);

    AppHostParts _parts;
    std::vector<std::shared_ptr<IAppHostModule>> _modules;
};

} // namespace Pallix::ApplicationHost
