#pragma once

#include "Host/Ioc/CallSites.h"

#include <mutex>

namespace Pallix::Ioc {

/// A registered service: the descriptor's content, and its call site once built.
class ServiceEntity {
public:
    explicit ServiceEntity(const IServiceDescriptor& descriptor);

    ServiceLifetime Lifetime() const { return _lifetime; }
    const std::vector<ServiceBinding>& Bindings() const { return _bindings; }
    const std::optional<ImplementationType>& GetImplementationType() const { return _implementationType; }
    const ServiceObject& ImplementationInstance() const { return _implementationInstance; }
    const ServiceFactory& ImplementationFactory() const { return _implementationFactory; }

    /// The implementation type, which no other entity of the container shares; void when there is none.
    std::type_index Key() const { return _implementationType ? _implementationType->type : typeid(void); }
    /// The binding to an abstraction, or nullptr.
    const ServiceBinding* FindBinding(std::type_index abstraction) const;

    /// Guards the call site; re-entrant, so that a circular dependency reaches the chain's check.
    std::recursive_mutex& Lock() const { return _lock; }
    /// The call site, once built; read and set under Lock.
    const std::shared_ptr<const ICallSite>& CallSite() const { return _callSite; }
    void SetCallSite(std::shared_ptr<const ICallSite> site) { _callSite = std::move(site); }

private:
    ServiceLifetime _lifetime;
    std::vector<ServiceBinding> _bindings;
    std::optional<ImplementationType> _implementationType;
    ServiceObject _implementationInstance;
    ServiceFactory _implementationFactory;
    std::shared_ptr<const ICallSite> _callSite;
    mutable std::recursive_mutex _lock;
};

} // namespace Pallix::Ioc
