/*
 * Holds the haptics switch in per-run state and passes a preset on to the vibrations service only
 * while that switch is on.
 */
#include "Framework/Vibrations/VibrationManager.h"

#include "Engine/Core/RunState.h"
#include "Framework/Vibrations/ZorvVibrationsService.h"

namespace ZorvTools {

namespace {

struct Switch {
    bool isEnabled = true;
};

RunStatic<Switch>& TheSwitch() {
    static RunStatic<Switch> state;
    return state;
}

} // namespace

bool VibrationManager::IsEnabled() {
    return TheSwitch()->isEnabled;
}

void VibrationManager::SetIsEnabled(bool enabled) {
    TheSwitch()->isEnabled = enabled;
}

void VibrationManager::PlayVibration(VibrationType type) {
    if (type == VibrationType::None || !IsEnabled())
        return;
    // The service applies its own IsEnabled check as well, so both must allow the vibration.
    if (ZorvVibrations::ZorvVibrationsService* service = ZorvVibrations::ZorvVibrationsService::Instance())
        service->PlayVibration(type);
}

} // namespace ZorvTools
