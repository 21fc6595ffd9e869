/*
 * Turns service descriptors into objects in two stages, first building a call site for an entity
 * and then walking it with a visitor. Registration stores each entity under its own key and in a
 * collection for each abstraction it is bound to. A request looks up that collection, builds and
 * stores the entity's call site if it has none, and lets the resolver run it in a scope. Choosing
 * a constructor also builds the call sites of its parameters, while their objects are made later,
 * when the resolver comes back to Resolve for each argument. Scopes keep the shared objects, and
 * one mutex guards the two registration maps.
 */
#include "Host/Ioc/ServiceProviderEngine.h"

#include "Host/Errors.h"
#include "Host/Ioc/ServiceFluentDescriptor.h"

#include <algorithm>

#include <fmt/format.h>

namespace Pallix::Ioc {

namespace {

/// Obtains objects by walking call sites.
class CallSiteRuntimeResolver final : public ICallSiteVisitor {
public:
    explicit CallSiteRuntimeResolver(ServiceProviderEngine& engine) : _engine(engine) {}

    // Nothing is cached, so each visit makes a new object. The scope holds on to it for disposal
    // only when captureDisposableTransientServices is set; otherwise disposing of it is left to
    // whoever asked for it.
    ServiceObject VisitTransient(const TransientCallSite& site, ServiceProviderEngineScope& scope) override {
        ServiceObject object = site.inner->Accept(*this, scope);
        if (_engine.Options().captureDisposableTransientServices)
            scope.Capture(object, site.implementation);
        return object;
    }
    ServiceObject VisitScoped(const ScopedCallSite& site, ServiceProviderEngineScope& scope) override {
        return scope.GetOrAdd(site.CacheKey(), site.implementation, [&] { return site.inner->Accept(*this, scope); });
    }
    // The caller's scope is ignored: the object and everything it is built from are resolved in
    // the root scope. A singleton therefore cannot take hold of an object kept by a narrower
    // scope.
    ServiceObject VisitSingleton(const SingletonCallSite& site, ServiceProviderEngineScope&) override {
        ServiceProviderEngineScope& root = _engine.RootScope();
        return root.GetOrAdd(site.CacheKey(), site.implementation, [&] { return site.inner->Accept(*this, root); });
    }
    ServiceObject VisitActivator(const ActivatorCallSite& site, ServiceProviderEngineScope&) override {
        return site.constructor.invoke({});
    }
    ServiceObject VisitConstructor(const ConstructorCallSite& site, ServiceProviderEngineScope& scope) override {
        std::vector<ServiceObject> arguments;
        // Arguments must follow the order of the parameters, since invoke receives them by
        // position. A parameter with no service arrives as nullptr, because that is what Resolve
        // returns for it.
        for (const ServiceType& parameter : site.ParameterTypes())
            arguments.push_back(_engine.Resolve(parameter, scope));
        return site.constructor.invoke(arguments);
    }
    // The instance goes back without passing through GetOrAdd or Capture, so this path never hands
    // it to a scope for disposal.
    ServiceObject VisitConstant(const ConstantCallSite& site, ServiceProviderEngineScope&) override {
        return site.instance;
    }
    // The factory receives the scope being resolved in, so whatever it requests from it lands in
    // that same scope; below a singleton that is the root.
    ServiceObject VisitFactory(const FactoryCallSite& site, ServiceProviderEngineScope& scope) override {
        return site.factory(scope);
    }

private:
    ServiceProviderEngine& _engine;
};

std::string DisplayName(const ServiceEntity& entity) {
    return TypeNameHelper::GetTypeDisplayName(entity.Key());
}

} // namespace

ServiceProviderEngine::ServiceProviderEngine(const ServiceContainerOptions& options)
    : _options(options), _rootScope(std::make_unique<ServiceProviderEngineScope>(*this)) {
    if (options.mode != ServiceContainerMode::RuntimeMultiThread)
        throw NotSupportedError("Mode");
    CreateService(*this)
        .SetImplementationInstance(*this)
        .BindTo<IServiceProvider>()
        .BindTo<IServiceContainer>()
        .BindTo<IServiceScopeFactory>()
        .Apply();
}

void ServiceProviderEngine::AddService(const IServiceDescriptor& descriptor) {
    if (_disposed)
        throw ObjectDisposedError("IServiceContainer");
    auto entity = std::make_shared<ServiceEntity>(descriptor);
    std::lock_guard lock(_implementationsLock);
    if (_implementations.contains(entity->Key()))
        throw InvalidOperationError(fmt::format("Unable to add a new service of type '{}'. The service container "
                                                "already contains a service with the same type.",
                                                DisplayName(*entity)));
    // New collections are gathered here first and _bindings is left untouched, so a binding
    // refused by With halfway through the loop leaves no earlier binding of the same descriptor
    // behind.
    std::vector<std::pair<std::type_index, ServiceEntityCollection>> updated;
    for (const ServiceBinding& binding : entity->Bindings()) {
        // A descriptor may name one abstraction twice. The second pass must then build on the
        // pending collection, or it would overwrite the first binding.
        auto existing = std::find_if(updated.begin(), updated.end(),
                                     [&](const auto& pending) { return pending.first == binding.type; });
        // The last arm is a temporary, which makes the whole expression yield a copy whose life
        // the reference extends. Moving next over existing->second below therefore does not
        // disturb it.
        const ServiceEntityCollection& current = existing != updated.end()          ? existing->second
                                                 : _bindings.contains(binding.type) ? _bindings.at(binding.type)
                                                                                    : ServiceEntityCollection();
        ServiceEntityCollection next = current.With(entity, binding.options, binding.type);
        if (existing != updated.end())
            existing->second = std::move(next);
        else
            updated.emplace_back(binding.type, std::move(next));
    }
    for (auto& [abstraction, collection] : updated)
        _bindings.insert_or_assign(abstraction, std::move(collection));
    // The std::move is only a cast here, so Key() still reads a valid pointer before emplace takes
    // it over.
    _implementations.emplace(entity->Key(), std::move(entity));
}

ServiceObject ServiceProviderEngine::GetService(const ServiceType& type) {
    if (_disposed)
        throw ObjectDisposedError("IServiceContainer");
    return Resolve(type, *_rootScope);
}

void ServiceProviderEngine::Dispose() {
    // Set before the scope is disposed of, so a service that calls GetService or AddService on the
    // engine from its own Dispose gets ObjectDisposedError.
    _disposed = true;
    _rootScope->Dispose();
}

ServiceObject ServiceProviderEngine::Resolve(const ServiceType& type, ServiceProviderEngineScope& scope) {
    // An exact binding comes first, so a service bound to a sequence type itself wins over
    // gathering the elements. With several services bound, the last one answers.
    if (ServiceEntityCollection exact = Collection(type.type); !exact.Empty())
        return ResolveEntity(*exact.Last(), type.type, scope);
    if (type.element) {
        // With three services bound to the element type, the sequence holds three items in binding
        // order. With none, the request falls through to nullptr, not to an empty sequence.
        ServiceEntityCollection all = Collection(*type.element);
        if (!all.Empty()) {
            std::vector<ServiceObject> items;
            for (size_t i = 0; i < all.Count(); ++i)
                items.push_back(ResolveEntity(*all[i], *type.element, scope));
            return type.makeSequence(items);
        }
    }
    return nullptr;
}

// Returns a copy so that the lock is released before anything is built. The mutex is not
// recursive, and building an object comes back here for its dependencies, so holding it for longer
// would deadlock.
ServiceEntityCollection ServiceProviderEngine::Collection(std::type_index abstraction) const {
    std::lock_guard lock(_implementationsLock);
    auto found = _bindings.find(abstraction);
    return found != _bindings.end() ? found->second : ServiceEntityCollection();
}

ServiceObject ServiceProviderEngine::ResolveEntity(ServiceEntity& entity, std::type_index abstraction,
                                                   ServiceProviderEngineScope& scope) {
    // Each resolution starts with an empty chain, so an exception during building can leave
    // entries on it without affecting later requests.
    CallSiteChain chain;
    std::shared_ptr<const ICallSite> site = GetCallSite(entity, chain);
    CallSiteRuntimeResolver resolver(*this);
    ServiceObject object = site->Accept(resolver, scope);
    // The call site gives the implementation object, and the cast then selects the part the
    // abstraction names. Casting after the cache lets two abstractions of one singleton share a
    // single object.
    const ServiceBinding* binding = entity.FindBinding(abstraction);
    return object && binding ? binding->cast(object) : nullptr;
}

std::shared_ptr<const ICallSite> ServiceProviderEngine::GetCallSite(ServiceEntity& entity, CallSiteChain& chain) {
    // Held while the call site is built, so threads asking for the same entity at once do not
    // build it twice. If building throws, nothing is stored and the next request tries again.
    std::lock_guard lock(entity.Lock());
    if (!entity.CallSite())
        entity.SetCallSite(CreateCallSite(entity, chain));
    return entity.CallSite();
}

// An instance wins over a factory, and a factory over a type. An instance returns before the
// lifetime is looked at, so its lifetime has no effect here.
std::shared_ptr<const ICallSite> ServiceProviderEngine::CreateCallSite(const ServiceEntity& entity,
                                                                       CallSiteChain& chain) {
    if (entity.ImplementationInstance())
        return std::make_shared<ConstantCallSite>(entity.ImplementationInstance());
    std::shared_ptr<const ICallSite> inner;
    ImplementationType implementation = entity.GetImplementationType().value_or(ImplementationType());
    if (entity.ImplementationFactory())
        inner = std::make_shared<FactoryCallSite>(entity.ImplementationFactory());
    else if (entity.GetImplementationType())
        inner = CreateConstructorCallSite(implementation, chain);
    else
        throw InvalidOperationError("Invalid service descriptor.");
    switch (entity.Lifetime()) {
    case ServiceLifetime::Singleton:
        return std::make_shared<SingletonCallSite>(std::move(inner), implementation);
    case ServiceLifetime::Scoped:
        return std::make_shared<ScopedCallSite>(std::move(inner), implementation);
    case ServiceLifetime::Transient:
        return std::make_shared<TransientCallSite>(std::move(inner), implementation);
    }
    // Reached only by a lifetime outside the enumeration, such as 3 cast to ServiceLifetime.
    throw ArgumentOutOfRangeError("descriptorLifetime");
}

// Picks the usable constructor with the most parameters and requires every other usable one to
// take a subset of its parameter types.
std::shared_ptr<const ICallSite>
ServiceProviderEngine::CreateConstructorCallSite(const ImplementationType& implementation, CallSiteChain& chain) {
    std::vector<ConstructorInfo> constructors =
        implementation.constructors ? implementation.constructors() : std::vector<ConstructorInfo>();
    if (constructors.empty())
        throw InvalidOperationError(
            fmt::format("A suitable constructor for type '{}' could not be located. Ensure the type is concrete and "
                        "services are registered for all parameters of a public constructor.",
                        implementation.DisplayName()));
    // Without parameters there are no dependencies and hence no possible cycle, so the chain is
    // not needed.
    if (constructors.size() == 1 && constructors[0].parameters.empty())
        return std::make_shared<ActivatorCallSite>(std::move(constructors[0]));

    // The loop below relies on the longest constructor coming first. The stable sort keeps the
    // given order for equal lengths, so of (A, B) and (B, A) the one listed first is chosen.
    std::stable_sort(constructors.begin(), constructors.end(), [](const ConstructorInfo& a, const ConstructorInfo& b) {
        return a.parameters.size() > b.parameters.size();
    });
    chain.Add(implementation.type);
    const ConstructorInfo* chosen = nullptr;
    for (const ConstructorInfo& constructor : constructors) {
        // With allowToInjectDefaults every constructor counts as usable, and no parameter's call
        // site is built at this point.
        if (!_options.allowToInjectDefaults) {
            bool usable = true;
            for (const ServiceType& parameter : constructor.parameters)
                if (!CanProvide(parameter, chain)) {
                    usable = false;
                    break;
                }
            if (!usable)
                continue;
        }
        if (!chosen) {
            chosen = &constructor;
            continue;
        }
        // If (A, B) was chosen, a usable (A) is covered and ignored, while a usable (C) is
        // ambiguous, because nothing says which of the two is meant.
        bool covered = std::all_of(constructor.parameters.begin(), constructor.parameters.end(),
                                   [&](const ServiceType& parameter) {
                                       return std::find(chosen->parameters.begin(), chosen->parameters.end(),
                                                        parameter) != chosen->parameters.end();
                                   });
        if (!covered)
            throw InvalidOperationError(
                fmt::format("Unable to activate type '{}'. The following constructors are ambiguous:\n{}\n{}",
                            implementation.DisplayName(), chosen->text, constructor.text));
    }
    if (!chosen)
        throw InvalidOperationError(fmt::format("No constructor for type '{}' can be instantiated using services "
                                                "from the service container and default values.",
                                                implementation.DisplayName()));
    // The chain lists only types whose constructor is still being chosen, so this one leaves it as
    // soon as the choice is made.
    chain.Remove(implementation.type);
    return std::make_shared<ConstructorCallSite>(*chosen);
}

// Does more than test: it builds the call sites of the services found, passing on the chain so
// that nested types are checked against those in progress. A registered dependency that cannot be
// built throws from here instead of giving false, so the caller does not fall back to a shorter
// constructor.
bool ServiceProviderEngine::CanProvide(const ServiceType& type, CallSiteChain& chain) {
    if (ServiceEntityCollection exact = Collection(type.type); !exact.Empty()) {
        GetCallSite(*exact.Last(), chain);
        return true;
    }
    if (type.element) {
        ServiceEntityCollection all = Collection(*type.element);
        if (!all.Empty()) {
            for (size_t i = 0; i < all.Count(); ++i)
                GetCallSite(*all[i], chain);
            return true;
        }
    }
    return false;
}

} // namespace Pallix::Ioc
