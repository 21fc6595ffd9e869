/*
 * Gives access to the one vibrations service, either set through Register or fetched from the
 * application host, and filters presets before the platform implementation gets them.
 */
#include "Framework/Vibrations/ZorvVibrationsService.h"

#include "Engine/Core/RunState.h"
#include "Host/ApplicationHost/AppHost.h"
#include "Host/Ioc/IServiceContainer.h"
#include "Host/Ioc/ServiceProviderExtensions.h"

namespace ZorvTools::ZorvVibrations {

namespace {

RunStatic<std::shared_ptr<ZorvVibrationsService>>& Registered() {
    static RunStatic<std::shared_ptr<ZorvVibrationsService>> service;
    return service;
}

} // namespace

ZorvVibrationsService* ZorvVibrationsService::Instance() {
    std::shared_ptr<ZorvVibrationsService>& service = *Registered();
    // Only a found service is cached. While there is no host or no service, each call looks again,
    // so an early call does no lasting harm.
    if (!service)
        if (Pallix::IAppHost* host = Pallix::AppHost::Instance())
            service = Pallix::Ioc::GetService<ZorvVibrationsService>(host->GetServiceContainer());
    return service.get();
}

// Takes ownership and replaces the cached service; passing null empties the cache, and the next
// Instance call asks the host again.
void ZorvVibrationsService::Register(std::unique_ptr<ZorvVibrationsService> service) {
    *Registered() = std::move(service);
}

void ZorvVibrationsService::PlayVibration(VibrationType type) {
    if (type == VibrationType::None || !IsEnabled())
        return;
    PlayVibrationImpl(type);
}

} // namespace ZorvTools::ZorvVibrations
