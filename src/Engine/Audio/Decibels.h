#pragma once

#include <cmath>

/// Mixer levels in dB: this is silence, and any lower level is silence too.
inline constexpr float SilenceDb = -80.0f;
/// The loudest level a group or parameter can be set to.
inline constexpr float MaxGainDb = 20.0f;

/// Amplitude factor of a level in dB; SilenceDb and below give exactly 0.
inline float DbToGain(float db) {
    return db <= SilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
}

/// Level in dB of an amplitude factor, never below SilenceDb.
inline float GainToDb(float gain) {
    constexpr float silentGain = 1e-4f;
    return gain <= silentGain ? SilenceDb : 20.0f * std::log10(gain);
}
