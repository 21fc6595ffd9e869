#include "Framework/Vibrations/ZorvVibrationsService.h"

#include "Engine/Core/RunState.h"

namespace ZorvTools::ZorvVibrations {

namespace {

RunStatic<std::unique_ptr<ZorvVibrationsService>>& Registered() {
    static RunStatic<std::unique_ptr<ZorvVibrationsService>> service;
    return service;
}

} // namespace

ZorvVibrationsService* ZorvVibrationsService::Instance() {
    return Registered()->get();
}

void ZorvVibrationsService::Register(std::unique_ptr<ZorvVibrationsService> service) {
    *Registered() = std::move(service);
}

void ZorvVibrationsService::PlayVibration(VibrationType type) {
    if (type == VibrationType::None || !IsEnabled())
        return;
    PlayVibrationImpl(type);
}

} // namespace ZorvTools::ZorvVibrations
