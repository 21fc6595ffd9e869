#include "Host/Ioc/ServiceEntity.h"

namespace Pallix::Ioc {

ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : _lifetime(descriptor.Lifetime()), _bindings(descriptor.Bindings()),
      _implementationType(descriptor.GetImplementationType()),
      _implementationInstance(descriptor.ImplementationInstance()),
      _implementationFactory(descriptor.ImplementationFactory()) {}

const ServiceBinding* ServiceEntity::FindBinding(std::type_index abstraction) const {
    for (const ServiceBinding& binding : _bindings)
        if (binding.type == abstraction)
            return &binding;
    return nullptr;
}

} // namespace Pallix::Ioc
