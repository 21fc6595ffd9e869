#pragma once

#include <array>

/// A second-order filter section for up to two channels. Its state is the last inputs and outputs themselves, so
/// the coefficients can be replaced while it runs and a cutoff can sweep without a click.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    /// Butterworth response when `q` is about 0.707; `cutoffHz` is clamped to 10 Hz .. 0.45 of the sample rate.
    Biquad(Kind kind = Kind::LowPass, float cutoffHz = 1000.0f, float q = 0.7071f);

    /// Replaces the coefficients and keeps the running state.
    void Set(Kind kind, float cutoffHz, float q = 0.7071f);
    /// Filters one sample of `channel` (0 or 1).
    float Process(float x, int channel) {
        History& past = _history[channel];
        const float y = _b0 * x + _b1 * past.x1 + _b2 * past.x2 - _a1 * past.y1 - _a2 * past.y2;
        past = {x, past.x1, y, past.y1};
        return y;
    }
    /// Forgets the past input, as a new filter would.
    void Reset();

private:
    struct History {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    std::array<History, 2> _history{};
};
