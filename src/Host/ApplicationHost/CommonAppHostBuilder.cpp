#include "Host/ApplicationHost/CommonAppHostBuilder.h"

#include "Host/ApplicationHost/BootstrapLoggerExtensions.h"
#include "Host/ApplicationHost/CommonAppHost_Android.h"
#include "Host/Errors.h"

#include <algorithm>

#include <fmt/format.h>

namespace Pallix::ApplicationHost {

CommonAppHostBuilder::CommonAppHostBuilder() {
    _parts.layers = std::make_shared<AppHostLayersCollection>();
    _parts.mainConfigure = std::make_shared<AppHostActionsCollection>();
    _parts.mainRun = std::make_shared<AppHostActionsCollection>();
    _parts.backwardConfigure = std::make_shared<AppHostActionsCollection>();
    _parts.backwardRun = std::make_shared<AppHostActionsCollection>();
    _parts.dispatcher = std::make_shared<AppLifecycleDispatcher>();
}

IAppHostBuilder& CommonAppHostBuilder::AddConfigureAction(std::shared_ptr<IAppHostAction> action) {
    return AddAction(std::move(action), true);
}

IAppHostBuilder& CommonAppHostBuilder::AddRunAction(std::shared_ptr<IAppHostAction> action) {
    return AddAction(std::move(action), false);
}

IAppHostBuilder& CommonAppHostBuilder::AddAction(std::shared_ptr<IAppHostAction> action, bool configure) {
    if (!action)
        return *this;
    if (_parts.logger)
        BootstrapLoggerExtensions::Log(*_parts.logger,
                                       (configure ? "Add configure action " : "Add run action ") + action->ToString());
    AppHostActionsCollection* collection = nullptr;
    switch (action->Queue()) {
    case AppHostQueue::Main:
        collection = configure ? _parts.mainConfigure.get() : _parts.mainRun.get();
        break;
    case AppHostQueue::Backward:
        collection = configure ? _parts.backwardConfigure.get() : _parts.backwardRun.get();
        break;
    default:
        throw NotImplementedError(fmt::format("Queue '{}' not supported.", ToString(action->Queue())));
    }
    AppHostLayer layer = action->Layer();
    collection->Add(std::move(action));
    _parts.layers->Add(layer);
    return *this;
}

IAppHostBuilder& CommonAppHostBuilder::AddModule(std::shared_ptr<IAppHostModule> module, AddModuleOptions options) {
    if (!module)
        return *this;
    if (!HasFlag(options, AddModuleOptions::AllowMultiple) &&
        std::find(_modules.begin(), _modules.end(), module) != _modules.end())
        throw InvalidOperationError(
            fmt::format("Module '{}' already exists.", TypeNameHelper::GetTypeDisplayName(typeid(*module))));
    if (_parts.logger)
        BootstrapLoggerExtensions::Log(*_parts.logger, "Add module " + module->ToString());
    _modules.push_back(module);
    module->AttachToAppHostBuilder(*this);
    return *this;
}

std::shared_ptr<IAppHost> CommonAppHostBuilder::Build() {
    _modules.clear();
    GetServiceContainer();
    return std::make_shared<CommonAppHost_Android>(_parts);
}

Ioc::ServiceContainer& CommonAppHostBuilder::GetServiceContainer() {
    if (!_parts.serviceContainer)
        _parts.serviceContainer = std::make_shared<Ioc::ServiceContainer>();
    return *_parts.serviceContainer;
}

int CommonAppHostBuilder::ActionCount() const {
    return _parts.mainConfigure->Count() + _parts.mainRun->Count() + _parts.backwardConfigure->Count() +
           _parts.backwardRun->Count();
}

} // namespace Pallix::ApplicationHost
