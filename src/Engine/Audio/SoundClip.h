#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"

/// A sound as content: the clip rendered from a recipe in content/sounds/**/*.sound.json when it is first loaded,
/// or one made at run time. Sources play its samples, which it shares with every voice playing them.
class SoundClip : public Asset {
public:
    /// Takes a rendered clip; a SoundClip without samples plays nothing.
    explicit SoundClip(std::shared_ptr<const AudioClip> samples);

    /// The samples, shared; never null.
    const std::shared_ptr<const AudioClip>& Samples() const { return _samples; }
    /// Seconds at normal pitch.
    double Length() const { return _samples->Length(); }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return _samples->Channels(); }

private:
    std::shared_ptr<const AudioClip> _samples;
};
