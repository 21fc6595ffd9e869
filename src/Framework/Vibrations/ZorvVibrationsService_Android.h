#pragma once

#include "Framework/Vibrations/ZorvVibrationsService.h"
#include "Platform/Java/JavaBridge.h"

#include <cstdint>
#include <map>

namespace ZorvTools::ZorvVibrations {

/// How the phone's vibration class plays one preset.
struct AndroidVibrationPreset {
    int64_t Duration = 0; ///< as the Java side takes it, milliseconds
    int32_t Amplitude = 0; ///< 1..255
    bool IsLowAmplitude = false;
};

/// Vibrates through the Java class "com.custom.tools.VibrationManager", one static call per preset.
class ZorvVibrationsService_Android final : public ZorvVibrationsService {
public:
    static constexpr std::string_view JavaClassName = "com.custom.tools.VibrationManager";

    /// Binds the Java class; throws JavaError when the Java side lacks it.
    ZorvVibrationsService_Android();

    /// The preset of each type that vibrates.
    const std::map<VibrationType, AndroidVibrationPreset>& Presets() const { return _presets; }

protected:
    /// A type without a preset logs an error and vibrates nothing.
    void PlayVibrationImpl(VibrationType type) override;

private:
    JavaClass _javaClass;
    std::map<VibrationType, AndroidVibrationPreset> _presets;
};

} // namespace ZorvTools::ZorvVibrations
