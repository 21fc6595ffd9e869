#pragma once

template <class T>
class Fields;

/// Settings of the limiter at the end of the master group.
struct LimiterSettings {
    /// Content reads "enabled", "ceiling" (dB) and "release" (seconds).
    static void Describe(Fields<LimiterSettings>& fields);

    bool enabled = true;
    float ceilingDb = -0.3f; ///< no output sample goes above this level; at most 0 dB
    float releaseSeconds = 0.15f; ///< time for the gain to recover most of the way after a peak
};

/// A peak limiter for interleaved stereo: the gain drops at once to hold every sample under the ceiling and recovers
/// smoothly, so loud moments are held down without clipping.
class Limiter {
public:
    Limiter() { SetSettings({}); }

    void SetSettings(const LimiterSettings& settings);
    const LimiterSettings& Settings() const { return _settings; }
    /// Limits `frames` stereo frames in place.
    void Process(float* stereo, int frames);
    /// The gain applied to the last frame, 0..1.
    float Gain() const { return _gain; }

private:
    LimiterSettings _settings;
    float _ceiling = 1.0f;
    float _recovery = 0.0f;
    float _gain = 1.0f;
};
