#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Every clip, voice and mix runs at this rate, in frames per second.
inline constexpr int AudioSampleRate = 48000;

/// A sound held in memory: mono or stereo float samples at AudioSampleRate. Shared between whoever loaded it and the
/// voices playing it, so it is immutable once made.
class AudioClip {
public:
    /// `samples` are interleaved when `channels` is 2; throws std::invalid_argument for other channel counts or a
    /// sample count that is not a whole number of frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    const std::string& Name() const { return _name; }
    /// 1 (mono) or 2 (stereo, interleaved left then right).
    int Channels() const { return _channels; }
    int64_t Frames() const { return static_cast<int64_t>(_samples.size()) / _channels; }
    /// Seconds at normal pitch.
    double Length() const { return static_cast<double>(Frames()) / AudioSampleRate; }
    /// All samples, interleaved.
    std::span<const float> Samples() const { return _samples; }
    /// One sample; `frame` in 0..Frames()-1, `channel` below Channels().
    float Sample(int64_t frame, int channel) const {
        return _samples[static_cast<size_t>(frame * _channels + channel)];
    }

private:
    std::string _name;
    int _channels = 1;
    std::vector<float> _samples;
};
