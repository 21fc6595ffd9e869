#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

/// A mono sine of `amplitude` lasting `seconds`.
inline std::shared_ptr<const AudioClip> SineClip(double hz, double seconds, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(std::llround(seconds * AudioSampleRate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(
                                     std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / AudioSampleRate));
    return std::make_shared<AudioClip>("sine", 1, std::move(samples));
}

/// A mono clip holding one value, so the first sample it plays is easy to find.
inline std::shared_ptr<const AudioClip> ConstantClip(double seconds, float value = 0.5f) {
    return std::make_shared<AudioClip>(
        "constant", 1, std::vector<float>(static_cast<size_t>(std::llround(seconds * AudioSampleRate)), value));
}

/// Interleaved stereo output of the next `frames` frames.
inline std::vector<float> Render(AudioMixer& mixer, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

inline int Frames(double seconds) {
    return static_cast<int>(std::llround(seconds * AudioSampleRate));
}

/// Root mean square of the left channel.
inline double Rms(const std::vector<float>& stereo) {
    double sum = 0.0;
    for (size_t i = 0; i < stereo.size(); i += 2)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return std::sqrt(sum / static_cast<double>(stereo.size() / 2));
}

inline double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float sample : samples)
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    return peak;
}

/// Amplitude of the `hz` component of every `stride`-th sample from `first`, by a single-bin Fourier sum.
inline double ToneAmplitude(const std::vector<float>& samples, double hz, size_t first = 0, size_t count = 0,
                            size_t stride = 1) {
    if (count == 0)
        count = (samples.size() - first) / stride;
    double re = 0.0, im = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / AudioSampleRate;
        const double x = samples[first + i * stride];
        re += x * std::cos(angle);
        im += x * std::sin(angle);
    }
    return 2.0 * std::hypot(re, im) / static_cast<double>(count);
}
