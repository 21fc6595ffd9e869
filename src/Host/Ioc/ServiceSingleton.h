#pragma once

#include "Host/ApplicationHost/AppHost.h"
#include "Host/Ioc/ServiceProviderExtensions.h"

#include "Engine/Core/RunState.h"

namespace Pallix::Ioc {

/// Static access to a service registered under T in the game's host, resolved on first use and kept for the run.
template <class T>
class ServiceSingleton {
public:
    /// Throws InvalidOperationError before a host is attached, or when the host has no T.
    static T& Instance() {
        if (!*Cached())
            *Cached() = GetRequiredService<T>(AppHost::GetServiceContainer());
        return **Cached();
    }

private:
    static RunStatic<std::shared_ptr<T>>& Cached() {
        static RunStatic<std::shared_ptr<T>> cached;
        return cached;
    }
};

} // namespace Pallix::Ioc
