#pragma once

#include "Host/IDisposable.h"
#include "Host/Ioc/ServiceType.h"

namespace Pallix::Ioc {

class IServiceDescriptor;

/// Gives services by the type asked for.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;
    /// The service, seen as the requested type, or nullptr when there is none.
    virtual ServiceObject GetService(const ServiceType& type) = 0;
};

/// A provider that services can be registered into; registrations only grow.
class IServiceContainer : public IServiceProvider, public IDisposable {
public:
    virtual void AddService(const IServiceDescriptor& descriptor) = 0;
};

/// Marks a container that can make scopes.
class IServiceScopeFactory {
public:
    virtual ~IServiceScopeFactory() = default;
};

} // namespace Pallix::Ioc
