/*
 * Registers the vibration presets by name and number.
 */
#include "Framework/Vibrations/VibrationType.h"

#include "Engine/Core/Fields.h"

namespace ZorvTools {

// The numbers have gaps, from 2 to 10 and from 14 to 100, so they cannot serve as array indexes.
REGISTER_ENUM(VibrationType, {"None", 0}, {"Standard", 1}, {"Alert", 2}, {"Peek", 10}, {"Pop", 11}, {"Cancel", 12},
              {"TryAgain", 13}, {"Failed", 14}, {"NotificationSuccess", 100}, {"NotificationWarning", 101},
              {"NotificationError", 102}, {"ImpactLight", 103}, {"ImpactMedium", 104}, {"ImpactHeavy", 105},
              {"Selection", 106}, {"ImpactSoft", 107});

} // namespace ZorvTools
