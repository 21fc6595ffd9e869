/*
 * Checks that a clip's samples fit its channel count before the clip can exist.
 */
#include "Engine/Audio/AudioClip.h"

#include <stdexcept>

#include <fmt/format.h>

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _samples(std::move(samples)) {
    // Comes before the remainder below, which would divide by zero for 0 channels. Three samples
    // in stereo throw; none at all make an empty clip.
    if (_channels != 1 && _channels != 2)
        throw std::invalid_argument(fmt::format("clip '{}': {} channels; a clip is mono or stereo", _name, _channels));
    if (_samples.size() % static_cast<size_t>(_channels) != 0)
        throw std::invalid_argument(
            fmt::format("clip '{}': {} samples do not make whole stereo frames", _name, _samples.size()));
}
