#pragma once

#include "Host/ApplicationHost/CommonAppHostBuilder.h"

#include <memory>

namespace Pallix {

/// Where the game finds its one application host.
class AppHost {
public:
    /// A new builder with nothing added.
    static std::shared_ptr<ApplicationHost::CommonAppHostBuilder> CreateDefault();
    /// The attached host, or nullptr.
    static IAppHost* Instance();
    /// The attached host's container; throws InvalidOperationError when no host is attached.
    static Ioc::IServiceContainer& GetServiceContainer();
    /// Makes the host the game's host and registers it in its own container as the exclusive IAppHost; attaching
    /// it again does nothing, attaching another throws InvalidOperationError. The host stays attached for the run.
    static void AttachAppHost(std::shared_ptr<IAppHost> host);
};

} // namespace Pallix

namespace Pallix::AppHostBuilderExtensions {

/// Builds the host and runs it with the game's token.
Quib::Task<> RunAsync(IAppHostBuilder& builder);

} // namespace Pallix::AppHostBuilderExtensions

namespace Pallix::AppHostExtensions {

/// Runs the host with the game's token.
Quib::Task<> RunAsync(IAppHost& host);

} // namespace Pallix::AppHostExtensions
