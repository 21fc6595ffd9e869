#pragma once

#include "Host/Ioc/IServiceDescriptor.h"

#include <memory>
#include <typeindex>

// A call site says how the container obtains the object of one registered service; it is built on first use and
// kept. Lifetime call sites wrap the one that makes the object.
namespace Pallix::Ioc {

class ServiceProviderEngineScope;
class ICallSiteVisitor;
class TransientCallSite;
class ScopedCallSite;
class SingletonCallSite;
class ActivatorCallSite;
class ConstructorCallSite;
class ConstantCallSite;
class FactoryCallSite;

enum class CallSiteKind {
    Transient = 0,
    Scope = 1,
    Singleton = 2,
    Activator = 3,
    Constructor = 4,
    Constant = 5,
    Factory = 6
};

class ICallSite {
public:
    virtual ~ICallSite() = default;
    virtual CallSiteKind Kind() const = 0;
    /// The implementation object, obtained through the visitor in the requesting scope.
    virtual ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const = 0;
};

class ICallSiteVisitor {
public:
    virtual ~ICallSiteVisitor() = default;
    virtual ServiceObject VisitTransient(const TransientCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitScoped(const ScopedCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitSingleton(const SingletonCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitActivator(const ActivatorCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitConstructor(const ConstructorCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitConstant(const ConstantCallSite& site, ServiceProviderEngineScope& scope) = 0;
    virtual ServiceObject VisitFactory(const FactoryCallSite& site, ServiceProviderEngineScope& scope) = 0;
};

/// A new object on every request.
class TransientCallSite final : public ICallSite {
public:
    TransientCallSite(std::shared_ptr<const ICallSite> inner, ImplementationType implementation)
        : inner(std::move(inner)), implementation(std::move(implementation)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Transient; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitTransient(*this, scope);
    }

    std::shared_ptr<const ICallSite> inner;
    ImplementationType implementation;
};

/// One object per scope, cached under the implementation type.
class ScopedCallSite : public ICallSite {
public:
    ScopedCallSite(std::shared_ptr<const ICallSite> inner, ImplementationType implementation)
        : inner(std::move(inner)), implementation(std::move(implementation)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Scope; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitScoped(*this, scope);
    }
    std::type_index CacheKey() const { return implementation.type; }

    std::shared_ptr<const ICallSite> inner;
    ImplementationType implementation;
};

/// One object for the container, cached in its root scope.
class SingletonCallSite final : public ScopedCallSite {
public:
    using ScopedCallSite::ScopedCallSite;
    CallSiteKind Kind() const override { return CallSiteKind::Singleton; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitSingleton(*this, scope);
    }
};

/// The implementation's parameterless constructor.
class ActivatorCallSite final : public ICallSite {
public:
    explicit ActivatorCallSite(ConstructorInfo constructor) : constructor(std::move(constructor)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Activator; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitActivator(*this, scope);
    }

    ConstructorInfo constructor;
};

/// A constructor whose parameters are resolved in turn.
class ConstructorCallSite final : public ICallSite {
public:
    explicit ConstructorCallSite(ConstructorInfo constructor) : constructor(std::move(constructor)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constructor; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstructor(*this, scope);
    }
    const std::vector<ServiceType>& ParameterTypes() const { return constructor.parameters; }

    ConstructorInfo constructor;
};

/// A ready object.
class ConstantCallSite final : public ICallSite {
public:
    explicit ConstantCallSite(ServiceObject instance) : instance(std::move(instance)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Constant; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitConstant(*this, scope);
    }

    ServiceObject instance;
};

/// A function of the requesting scope.
class FactoryCallSite final : public ICallSite {
public:
    explicit FactoryCallSite(ServiceFactory factory) : factory(std::move(factory)) {}
    CallSiteKind Kind() const override { return CallSiteKind::Factory; }
    ServiceObject Accept(ICallSiteVisitor& visitor, ServiceProviderEngineScope& scope) const override {
        return visitor.VisitFactory(*this, scope);
    }

    ServiceFactory factory;
};

} // namespace Pallix::Ioc
