/*
 * Keeps one object per key and a list of objects to dispose of, both under one lock. Requests go
 * to the engine, whose resolver calls back into GetOrAdd and Capture. Disposal empties both
 * stores.
 */
#include "Host/Ioc/ServiceProviderEngineScope.h"

#include "Host/Errors.h"
#include "Host/Ioc/ServiceProviderEngine.h"

namespace Pallix::Ioc {

ServiceObject ServiceProviderEngineScope::GetService(const ServiceType& type) {
    if (_disposed)
        throw ObjectDisposedError("IServiceProvider");
    return _engine.Resolve(type, *this);
}

void ServiceProviderEngineScope::Dispose() {
    std::vector<std::shared_ptr<IDisposable>> disposables;
    std::map<std::type_index, ServiceObject> resolved;
    {
        // The lock covers only taking the contents out, so the objects' own Dispose calls run
        // without it. A repeated call returns early.
        std::lock_guard lock(_lock);
        if (_disposed)
            return;
        _disposed = true;
        disposables = std::move(_disposables);
        _disposables.clear();
        resolved = std::move(_resolvedServices);
        _resolvedServices.clear();
    }
    for (auto it = disposables.rbegin(); it != disposables.rend(); ++it)
        (*it)->Dispose();
}

ServiceObject ServiceProviderEngineScope::GetOrAdd(std::type_index key, const ImplementationType& implementation,
                                                   const std::function<ServiceObject()>& make) {
    // Held while make runs, so other threads wait instead of making a second object. The mutex
    // must be recursive, because make can come back for dependencies kept in this scope. They are
    // captured first and thus disposed of after the object using them. A null result is kept too.
    std::lock_guard lock(_lock);
    if (auto found = _resolvedServices.find(key); found != _resolvedServices.end())
        return found->second;
    ServiceObject object = make();
    Capture(object, implementation);
    _resolvedServices.emplace(key, object);
    return object;
}

void ServiceProviderEngineScope::Capture(const ServiceObject& object, const ImplementationType& implementation) {
    if (!object || object.get() == static_cast<IServiceProvider*>(this) || !implementation.asDisposable)
        return;
    if (std::shared_ptr<IDisposable> disposable = implementation.asDisposable(object)) {
        std::lock_guard lock(_lock);
        _disposables.push_back(std::move(disposable));
    }
}

} // namespace Pallix::Ioc
