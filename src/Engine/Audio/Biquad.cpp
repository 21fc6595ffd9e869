/*
 * Turns a filter kind, cutoff and q into the coefficients that Process runs with. Set leaves the
 * sample history alone and Reset leaves the coefficients alone.
 */
#include "Engine/Audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Audio/AudioClip.h"

namespace {
constexpr float MinCutoffHz = 10.0f;
constexpr float MaxCutoffShare = 0.45f;
constexpr float MinQ = 0.1f;
} // namespace

Biquad::Biquad(Kind kind, float cutoffHz, float q) {
    Set(kind, cutoffHz, q);
}

void Biquad::Set(Kind kind, float cutoffHz, float q) {
    // The upper bound keeps w0 at or below 0.9 pi, so its sine, and with it alpha, stays positive
    // and a0 stays above 1.
    const float cutoff = std::clamp(cutoffHz, MinCutoffHz, MaxCutoffShare * AudioSampleRate);
    const float w0 = 2.0f * std::numbers::pi_v<float> * cutoff / AudioSampleRate;
    const float cosW = std::cos(w0);
    const float alpha = std::sin(w0) / (2.0f * std::max(q, MinQ));
    const float a0 = 1.0f + alpha;
    float b0 = 0, b1 = 0, b2 = 0;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1.0f - cosW) / 2.0f;
        b1 = 1.0f - cosW;
        b2 = b0;
        break;
    case Kind::HighPass:
        b0 = (1.0f + cosW) / 2.0f;
        b1 = -(1.0f + cosW);
        b2 = b0;
        break;
    case Kind::BandPass:
        b0 = alpha;
        b1 = 0.0f;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 once here spares Process a division per sample. For a low pass the b terms
    // then sum to the same value as 1 + _a1 + _a2, so a constant input passes at gain 1.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0f * cosW / a0;
    _a2 = (1.0f - alpha) / a0;
}

void Biquad::Reset() {
    _history = {};
}
