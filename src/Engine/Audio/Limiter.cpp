/*
 * Holds stereo samples under a ceiling by scaling both channels with one gain that falls at once
 * and recovers step by step.
 */
#include "Engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Decibels.h"

void Limiter::SetSettings(const LimiterSettings& settings) {
    _settings = settings;
    _settings.ceilingDb = std::clamp(settings.ceilingDb, -40.0f, 0.0f);
    _settings.releaseSeconds = std::max(settings.releaseSeconds, 0.001f);
    _ceiling = DbToGain(_settings.ceilingDb);
    // The share of the remaining way to 1 regained per frame; after releaseSeconds about 63% of it
    // is back.
    _recovery = 1.0f - std::exp(-1.0f / (_settings.releaseSeconds * AudioSampleRate));
}

void Limiter::Process(float* stereo, int frames) {
    if (!_settings.enabled)
        return;
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        const float needed = peak > _ceiling ? _ceiling / peak : 1.0f;
        // With a ceiling of 1.0 a peak of 2.0 needs 0.5, and the minimum takes it in the same
        // frame; afterwards the recovering gain is the smaller one.
        _gain = std::min(needed, _gain + (1.0f - _gain) * _recovery);
        left *= _gain;
        right *= _gain;
    }
}
