#pragma once

#include "Framework/Vibrations/VibrationType.h"

namespace ZorvTools {

/// The game's way to vibrate: drops every preset while the player has haptics off.
class VibrationManager {
public:
    /// The player's haptics option; on until set.
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);

    /// Vibrates through the haptics service; nothing for None, while disabled, or when no service was started.
    static void PlayVibration(VibrationType type);
};

} // namespace ZorvTools
