#pragma once

#include "Host/Ioc/ServiceProviderEngine.h"

namespace Pallix::Ioc {

/// The container a host owns: one engine, to which it forwards.
class ServiceContainer final : public IServiceContainer {
public:
    explicit ServiceContainer(const ServiceContainerOptions& options = ServiceContainerOptions::Default)
        : _engine(options) {}

    void AddService(const IServiceDescriptor& descriptor) override { _engine.AddService(descriptor); }
    ServiceObject GetService(const ServiceType& type) override { return _engine.GetService(type); }
    void Dispose() override { _engine.Dispose(); }

    ServiceProviderEngine& Engine() { return _engine; }

private:
    ServiceProviderEngine _engine;
};

} // namespace Pallix::Ioc
