/*
 * Plays haptic presets on Android by looking a type up in a table and passing the row's values to
 * one static Java method. The constructor binds the Java class and fills the table; after that,
 * playing only reads them. A type therefore reaches the phone only if it has a row here.
 */
#include "Framework/Vibrations/ZorvVibrationsService_Android.h"

#include "Engine/Core/Fields.h"
#include "Engine/System/Log.h"

namespace ZorvTools::ZorvVibrations {

// Each row holds duration, amplitude and the low-amplitude flag, in the field order of
// AndroidVibrationPreset. The flag is set by hand, not computed; in these rows it is on up to
// amplitude 40 and off from 50. The class is bound first, so a failed lookup throws before the
// table is built.
ZorvVibrationsService_Android::ZorvVibrationsService_Android()
    : _javaClass(JavaClass::Find(JavaClassName)), _presets{
                                                      {VibrationType::Standard, {150, 50, false}},
                                                      {VibrationType::Alert, {150, 50, false}},
                                                      {VibrationType::Peek, {15, 10, true}},
                                                      {VibrationType::Pop, {15, 10, true}},
                                                      {VibrationType::Cancel, {50, 70, false}},
                                                      {VibrationType::TryAgain, {150, 50, false}},
                                                      {VibrationType::Failed, {150, 70, false}},
                                                      {VibrationType::NotificationSuccess, {15, 20, true}},
                                                      {VibrationType::NotificationWarning, {15, 20, true}},
                                                      {VibrationType::NotificationError, {15, 20, true}},
                                                      {VibrationType::ImpactLight, {10, 40, true}},
                                                      {VibrationType::ImpactMedium, {15, 100, false}},
                                                      {VibrationType::ImpactHeavy, {35, 200, false}},
                                                      {VibrationType::Selection, {10, 20, true}},
                                                      {VibrationType::ImpactSoft, {15, 40, true}},
                                                  } {}

void ZorvVibrationsService_Android::PlayVibrationImpl(VibrationType type) {
    auto preset = _presets.find(type);
    if (preset == _presets.end()) {
        Log::Error("Internal error. Vibration type '{}' is not implemented.",
                   EnumNames::NameOf(typeid(VibrationType), int64_t(type)));
        return;
    }
    // The arguments go in table order, so ImpactMedium is sent as 15, 100, false.
    _javaClass.CallStatic("playVibration", preset->second.Duration, preset->second.Amplitude,
                          preset->second.IsLowAmplitude);
}

} // namespace ZorvTools::ZorvVibrations
