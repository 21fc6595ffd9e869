#pragma once

#include "Host/Ioc/ImplementationType.h"
#include "Host/Ioc/ServiceLifetime.h"

#include <functional>
#include <optional>
#include <vector>

namespace Pallix::Ioc {

class IServiceProvider;

/// Makes the implementation object of a service (pointing at the implementation type, not at an abstraction).
using ServiceFactory = std::function<ServiceObject(IServiceProvider& provider)>;

/// One abstraction a service is bound to.
struct ServiceBinding {
    std::type_index type = typeid(void);
    ServiceBindingOptions options = ServiceBindingOptions::None;
    /// The implementation object seen as the abstraction.
    ServiceObject (*cast)(const ServiceObject& implementation) = nullptr;
};

/// What a registration says: how the object is obtained, how long it lives, and what it is bound to.
class IServiceDescriptor {
public:
    virtual ~IServiceDescriptor() = default;
    virtual ServiceLifetime Lifetime() const = 0;
    virtual const std::optional<ImplementationType>& GetImplementationType() const = 0;
    virtual const std::vector<ServiceBinding>& Bindings() const = 0;
    /// A ready object, or nullptr.
    virtual const ServiceObject& ImplementationInstance() const = 0;
    /// A factory, or an empty function.
    virtual const ServiceFactory& ImplementationFactory() const = 0;
};

} // namespace Pallix::Ioc
