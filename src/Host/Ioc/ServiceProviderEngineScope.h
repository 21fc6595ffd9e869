#pragma once

#include "Host/Ioc/IServiceContainer.h"
#include "Host/Ioc/ImplementationType.h"

#include <functional>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

namespace Pallix::Ioc {

class ServiceProviderEngine;

/// Where scoped and singleton objects are kept, and the disposable objects to dispose of with it. The container
/// has only its root scope.
class ServiceProviderEngineScope final : public IServiceProvider, public IDisposable {
public:
    explicit ServiceProviderEngineScope(ServiceProviderEngine& engine) : _engine(engine) {}

    ServiceProviderEngine& Engine() const { return _engine; }
    /// Throws ObjectDisposedError ("IServiceProvider") once disposed.
    ServiceObject GetService(const ServiceType& type) override;
    /// Disposes of the captured objects, newest first, and forgets every kept object; later calls do nothing.
    void Dispose() override;

    /// The object kept under key, or the one make gives, captured for disposal when disposable and then kept.
    ServiceObject GetOrAdd(std::type_index key, const ImplementationType& implementation,
                           const std::function<ServiceObject()>& make);
    /// Keeps a disposable object to dispose of with the scope; any other object is left alone.
    void Capture(const ServiceObject& object, const ImplementationType& implementation);

private:
    ServiceProviderEngine& _engine;
    std::map<std::type_index, ServiceObject> _resolvedServices;
    std::vector<std::shared_ptr<IDisposable>> _disposables;
    std::recursive_mutex _lock;
    bool _disposed = false;
};

} // namespace Pallix::Ioc
