#pragma once

#include "Host/Ioc/ServiceLifetime.h"

namespace Pallix::Ioc {

/// How a container behaves; the shared Default is what every container in the game uses.
struct ServiceContainerOptions {
    ServiceContainerMode mode = ServiceContainerMode::RuntimeMultiThread;
    /// Keep disposable transient objects to dispose of with the scope.
    bool captureDisposableTransientServices = false;
    /// Use a constructor even when some of its services are missing, passing nothing for them.
    bool allowToInjectDefaults = false;

    static const ServiceContainerOptions Default;
};

inline const ServiceContainerOptions ServiceContainerOptions::Default{};

} // namespace Pallix::Ioc
