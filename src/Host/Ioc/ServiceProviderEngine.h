#pragma once

#include "Host/Ioc/CallSiteChain.h"
#include "Host/Ioc/IServiceContainer.h"
#include "Host/Ioc/ServiceContainerOptions.h"
#include "Host/Ioc/ServiceEntityCollection.h"
#include "Host/Ioc/ServiceProviderEngineScope.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace Pallix::Ioc {

/// Registers services, builds their call sites on first use (choosing constructors and refusing circular
/// dependencies) and resolves them. It is registered in itself as IServiceProvider, IServiceContainer and
/// IServiceScopeFactory.
class ServiceProviderEngine final : public IServiceContainer, public IServiceScopeFactory {
public:
    /// Throws NotSupportedError ("Mode") for a mode other than RuntimeMultiThread.
    explicit ServiceProviderEngine(const ServiceContainerOptions& options = ServiceContainerOptions::Default);
    ServiceProviderEngine(const ServiceProviderEngine&) = delete;
    ServiceProviderEngine& operator=(const ServiceProviderEngine&) = delete;

    /// Throws InvalidOperationError when the implementation type is registered already or a binding is refused;
    /// then nothing is registered.
    void AddService(const IServiceDescriptor& descriptor) override;
    /// The service bound last to the type, or for Many<T> every service bound to T; nullptr when there is none.
    ServiceObject GetService(const ServiceType& type) override;
    /// Later use throws ObjectDisposedError.
    void Dispose() override;

    const ServiceContainerOptions& Options() const { return _options; }
    ServiceProviderEngineScope& RootScope() { return *_rootScope; }

    /// Resolution in a scope; GetService resolves in the root scope.
    ServiceObject Resolve(const ServiceType& type, ServiceProviderEngineScope& scope);

private:
    ServiceEntityCollection Collection(std::type_index abstraction) const;
    ServiceObject ResolveEntity(ServiceEntity& entity, std::type_index abstraction, ServiceProviderEngineScope& scope);
    std::shared_ptr<const ICallSite> GetCallSite(ServiceEntity& entity, CallSiteChain& chain);
    std::shared_ptr<const ICallSite> CreateCallSite(const ServiceEntity& entity, CallSiteChain& chain);
    std::shared_ptr<const ICallSite> CreateConstructorCallSite(const ImplementationType& implementation,
                                                               CallSiteChain& chain);
    bool CanProvide(const ServiceType& type, CallSiteChain& chain);

    ServiceContainerOptions _options;
    std::map<std::type_index, std::shared_ptr<ServiceEntity>> _implementations;
    std::map<std::type_index, ServiceEntityCollection> _bindings;
    mutable std::mutex _implementationsLock;
    std::unique_ptr<ServiceProviderEngineScope> _rootScope;
    std::atomic<bool> _disposed = false;
};

} // namespace Pallix::Ioc
