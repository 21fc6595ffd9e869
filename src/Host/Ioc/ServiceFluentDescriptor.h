#pragma once

#include "Host/Ioc/IServiceContainer.h"
#include "Host/Ioc/IServiceDescriptor.h"

#include <type_traits>

// Registering a service reads as one sentence: its implementation, then its lifetime and the abstractions it is
// bound to, then Apply. For example:
//   AsSingleton(CreateService(container).SetImplementationType<Rumble>().ExclusivelyBindTo<IRumble>());
namespace Pallix::Ioc {

/// The descriptor's state, shared by every implementation type.
class FluentDescriptorBase : public IServiceDescriptor {
public:
    explicit FluentDescriptorBase(IServiceContainer& container) : _container(&container) {}

    ServiceLifetime Lifetime() const override { return _lifetime; }
    const std::optional<ImplementationType>& GetImplementationType() const override { return _implementationType; }
    const std::vector<ServiceBinding>& Bindings() const override { return _bindings; }
    const ServiceObject& ImplementationInstance() const override { return _implementationInstance; }
    const ServiceFactory& ImplementationFactory() const override { return _implementationFactory; }

    /// Registers the service in the container; an instance without an implementation type gives it its own type.
    void Apply() {
        if (!_implementationType && _implementationInstance)
            _implementationType = _instanceType;
        _container->AddService(*this);
    }

protected:
    IServiceContainer* _container;
    std::vector<ServiceBinding> _bindings;
    ServiceLifetime _lifetime = ServiceLifetime::Singleton;
    std::optional<ImplementationType> _implementationType;
    std::optional<ImplementationType> _instanceType;
    ServiceObject _implementationInstance;
    ServiceFactory _implementationFactory;
};

/// A service whose implementation is Impl.
template <class Impl>
class ServiceFluentDescriptor final : public FluentDescriptorBase {
public:
    using FluentDescriptorBase::FluentDescriptorBase;

    ServiceFluentDescriptor& SetImplementationType() {
        _implementationType = ImplementationType::Of<Impl>();
        return *this;
    }
    /// A ready object that the container does not own; it must outlive the container.
    ServiceFluentDescriptor& SetImplementationInstance(Impl& instance) {
        _implementationInstance = ServiceObject(std::shared_ptr<void>(), &instance);
        _instanceType = ImplementationType::Of<Impl>();
        return *this;
    }
    /// A ready object that the container shares.
    ServiceFluentDescriptor& SetImplementationInstance(std::shared_ptr<Impl> instance) {
        _implementationInstance = std::move(instance);
        _instanceType = ImplementationType::Of<Impl>();
        return *this;
    }
    ServiceFluentDescriptor& SetLifetime(ServiceLifetime lifetime) {
        _lifetime = lifetime;
        return *this;
    }
    /// Binds the service to an abstraction that Impl derives from.
    template <class T>
    ServiceFluentDescriptor& BindTo(ServiceBindingOptions options = ServiceBindingOptions::None) {
        static_assert(std::is_convertible_v<Impl*, T*>, "a service can only be bound to a type it derives from");
        _bindings.push_back({typeid(T), options, [](const ServiceObject& implementation) -> ServiceObject {
                                 return ServiceObject(implementation,
                                                      static_cast<T*>(static_cast<Impl*>(implementation.get())));
                             }});
        return *this;
    }
    template <class T>
    ServiceFluentDescriptor& ExclusivelyBindTo() {
        return BindTo<T>(ServiceBindingOptions::Exclusive);
    }
};

/// Chooses the implementation that a new descriptor describes.
class ServiceFluentStart {
public:
    explicit ServiceFluentStart(IServiceContainer& container) : _container(&container) {}

    template <class Impl>
    ServiceFluentDescriptor<Impl> SetImplementationType() {
        ServiceFluentDescriptor<Impl> descriptor(*_container);
        descriptor.SetImplementationType();
        return descriptor;
    }
    /// See ServiceFluentDescriptor::SetImplementationInstance: a reference is not owned, a shared_ptr is shared.
    template <class Impl>
    ServiceFluentDescriptor<Impl> SetImplementationInstance(Impl& instance) {
        ServiceFluentDescriptor<Impl> descriptor(*_container);
        descriptor.SetImplementationInstance(instance);
        return descriptor;
    }
    template <class Impl>
    ServiceFluentDescriptor<Impl> SetImplementationInstance(std::shared_ptr<Impl> instance) {
        ServiceFluentDescriptor<Impl> descriptor(*_container);
        descriptor.SetImplementationInstance(std::move(instance));
        return descriptor;
    }

private:
    IServiceContainer* _container;
};

/// Starts describing a service of the container.
inline ServiceFluentStart CreateService(IServiceContainer& container) {
    return ServiceFluentStart(container);
}

/// Makes the service a singleton and registers it.
template <class Impl>
void AsSingleton(ServiceFluentDescriptor<Impl>& descriptor) {
    descriptor.SetLifetime(ServiceLifetime::Singleton);
    descriptor.Apply();
}
template <class Impl>
void AsSingleton(ServiceFluentDescriptor<Impl>&& descriptor) {
    AsSingleton(descriptor);
}

} // namespace Pallix::Ioc
