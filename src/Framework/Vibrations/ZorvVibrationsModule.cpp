/*
 * Hooks the vibrations service into the application host in two steps. Attaching the module only
 * records the actions; the host calls them later with itself as the argument. The configure action
 * binds the service type to its Android implementation, and the run action looks that binding up
 * and starts the result, so it depends on configuring having happened first.
 */
#include "Framework/Vibrations/ZorvVibrationsModule.h"

#include "Framework/Vibrations/ZorvVibrationsService_Android.h"
#include "Host/ApplicationHost/AppHostActionExtensions.h"
#include "Host/Ioc/IServiceContainer.h"
#include "Host/Ioc/ServiceFluentDescriptor.h"
#include "Host/Ioc/ServiceProviderExtensions.h"

#include <memory>

namespace ZorvTools::ZorvVibrations {

namespace {

constexpr const char* ServiceName = "ZorvVibrations";

} // namespace

void ZorvVibrationsModule::AttachToAppHostBuilder(Pallix::IAppHostBuilder& builder) {
    using Pallix::AppHostLayer;
    Pallix::AppHostActionExtensions::AddConfigureAction(
        builder, AppHostLayer::CommonServiceModules, ServiceName,
        {"ZorvTools::ZorvVibrations::ZorvVibrationsModule", "Configure", [](Pallix::IAppHost& host) {
             // Bound as a singleton under the base type, so that the run action and
             // ZorvVibrationsService::Instance, which both ask for that type, share one object.
             Pallix::Ioc::AsSingleton(Pallix::Ioc::CreateService(host.GetServiceContainer())
                                          .SetImplementationType<ZorvVibrationsService_Android>()
                                          .ExclusivelyBindTo<ZorvVibrationsService>());
         }});
    Pallix::AppHostActionExtensions::AddRunAction(
        builder, AppHostLayer::CommonServiceModules, ServiceName,
        {"ZorvTools::ZorvVibrations::ZorvVibrationsModule", "Run", [](Pallix::IAppHost& host) {
             // When the container gives no service, the step does nothing and the host goes on
             // without vibrations.
             if (std::shared_ptr<ZorvVibrationsService> service =
                     Pallix::Ioc::GetService<ZorvVibrationsService>(host.GetServiceContainer()))
                 service->Run();
         }});
}

} // namespace ZorvTools::ZorvVibrations

namespace ZorvTools::ZorvVibrations::ZorvVibrationsModuleExtensions {

Pallix::IAppHostBuilder& AddZorvVibrations(Pallix::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<ZorvVibrationsModule>());
}

} // namespace ZorvTools::ZorvVibrations::ZorvVibrationsModuleExtensions
