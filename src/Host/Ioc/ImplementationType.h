#pragma once

#include "Host/IDisposable.h"
#include "Host/Ioc/ServiceType.h"

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Pallix::Ioc {

/// A public constructor of a service as its type declares it: the services it takes, and how to call it.
struct ConstructorInfo {
    std::vector<ServiceType> parameters;
    /// Builds the object from one resolved service per parameter (nullptr for one that resolved to nothing).
    std::function<ServiceObject(const std::vector<ServiceObject>& arguments)> invoke;
    /// "Type(Parameter, Parameter)", for messages.
    std::string text;
};

/// A parameter P of a declared constructor arrives as std::shared_ptr<P>, or for a sequence Many<U> as the Many.
template <class P>
using ServiceArgument = std::conditional_t<detail::SequenceOf<P>::value, P, std::shared_ptr<P>>;

/// The list a service type fills in `static void DeclareConstructors(Constructors<Impl>& constructors)`: the
/// container has no reflection, so each public constructor it may use is named here by the services it takes.
/// A type that declares none is built by its default constructor, when it has one.
template <class Impl>
class Constructors {
public:
    /// Declares the constructor Impl(ServiceArgument<Params>...).
    template <class... Params>
    void Add() {
        static_assert(std::is_constructible_v<Impl, ServiceArgument<Params>...>,
                      "the service has no constructor taking these services");
        ConstructorInfo constructor;
        constructor.parameters = {ServiceType::Of<Params>()...};
        constructor.invoke = [](const std::vector<ServiceObject>& arguments) -> ServiceObject {
            return Invoke<Params...>(arguments, std::index_sequence_for<Params...>{});
        };
        constructor.text = TypeNameHelper::GetTypeDisplayName(typeid(Impl)) + "(";
        for (size_t i = 0; i < constructor.parameters.size(); ++i)
            constructor.text += (i ? ", " : "") + constructor.parameters[i].DisplayName();
        constructor.text += ")";
        _declared.push_back(std::move(constructor));
    }

    std::vector<ConstructorInfo> Take() { return std::move(_declared); }

private:
    template <class P>
    static ServiceArgument<P> ToArgument(const ServiceObject& object) {
        if constexpr (detail::SequenceOf<P>::value)
            return object ? *std::static_pointer_cast<P>(object) : P{};
        else
            return std::static_pointer_cast<P>(object);
    }
    template <class... Params, size_t... I>
    static ServiceObject Invoke(const std::vector<ServiceObject>& arguments, std::index_sequence<I...>) {
        return std::make_shared<Impl>(ToArgument<Params>(arguments[I])...);
    }

    std::vector<ConstructorInfo> _declared;
};

/// What the container knows of an implementation type: its name, its public constructors, and whether its objects
/// are disposable.
struct ImplementationType {
    std::type_index type = typeid(void);
    std::vector<ConstructorInfo> (*constructors)() = nullptr;
    /// The object as a disposable one, or nullptr when its type is not disposable.
    std::shared_ptr<IDisposable> (*asDisposable)(const ServiceObject& object) = nullptr;

    template <class Impl>
    static ImplementationType Of() {
        ImplementationType implementation;
        implementation.type = typeid(Impl);
        implementation.constructors = &PublicConstructorsOf<Impl>;
        implementation.asDisposable = [](const ServiceObject& object) -> std::shared_ptr<IDisposable> {
            if constexpr (std::derived_from<Impl, IDisposable>)
                return std::shared_ptr<IDisposable>(object, static_cast<Impl*>(object.get()));
            else
                return nullptr;
        };
        return implementation;
    }

    std::string DisplayName() const { return TypeNameHelper::GetTypeDisplayName(type); }

private:
    template <class Impl>
    static std::vector<ConstructorInfo> PublicConstructorsOf() {
        if constexpr (requires(Constructors<Impl> & declared) { Impl::DeclareConstructors(declared); }) {
            Constructors<Impl> declared;
            Impl::DeclareConstructors(declared);
            return declared.Take();
        } else if constexpr (std::is_default_constructible_v<Impl> && !std::is_abstract_v<Impl>) {
            Constructors<Impl> declared;
            declared.template Add<>();
            return declared.Take();
        } else {
            return {};
        }
    }
};

} // namespace Pallix::Ioc
