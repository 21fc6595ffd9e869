#pragma once

#include "Framework/Vibrations/VibrationType.h"

#include <memory>

namespace ZorvTools::ZorvVibrations {

/// Turns haptic presets into vibrations of the device. One service serves the run once the application host has
/// registered it; until then, and after a failed host run, there is none and haptics do nothing.
class ZorvVibrationsService {
public:
    virtual ~ZorvVibrationsService() = default;

    /// The registered service, else the one of the attached host's services; nullptr when there is neither.
    static ZorvVibrationsService* Instance();
    /// Makes service the run's one, replacing any earlier; the host's configure step does this.
    static void Register(std::unique_ptr<ZorvVibrationsService> service);

    /// Always true: the service has no switch of its own.
    bool IsEnabled() const { return true; }
    /// Vibrates for type; nothing for None.
    void PlayVibration(VibrationType type);
    /// Starts the service when the host runs; nothing by default.
    virtual void Run() {}

protected:
    virtual void PlayVibrationImpl(VibrationType type) = 0;
};

} // namespace ZorvTools::ZorvVibrations
