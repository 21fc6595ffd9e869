#pragma once

#include <array>

/// A second-order filter section for up to two channels. Coefficients can be replaced while it runs, keeping its
/// state, so a cutoff can sweep without a click.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    /// Butterworth response when `q` is about 0.707; `cutoffHz` is clamped to 10 Hz .. 0.45 of the sample rate.
    Biquad(Kind kind = Kind::LowPass, float cutoffHz = 1000.0f, float q = 0.7071f);

    /// Replaces the coefficients and keeps the running state.
    void Set(Kind kind, float cutoffHz, float q = 0.7071f);
    /// Filters one sample of `channel` (0 or 1).
    float Process(float x, int channel) {
        const float y = _b0 * x + _z1[channel];
        _z1[channel] = _b1 * x - _a1 * y + _z2[channel];
        _z2[channel] = _b2 * x - _a2 * y;
        return y;
    }
    /// Forgets the past input, as a new filter would.
    void Reset();

private:
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    std::array<float, 2> _z1{}, _z2{};
};
