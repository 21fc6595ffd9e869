#pragma once

#include <functional>
#include <future>
#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Asset.h"

/// A sound as content: the clip rendered from a recipe in content/sounds/**/*.sound.json when it is first loaded,
/// or one made at run time. Sources play its samples, which it shares with every voice playing them. A recipe is
/// rendered on a thread of its own while loading goes on; the first look at the samples waits for it.
class SoundClip : public Asset {
public:
    /// Takes a rendered clip; a SoundClip without samples plays nothing.
    explicit SoundClip(std::shared_ptr<const AudioClip> samples);
    /// Calls `render` on another thread; it must touch nothing but its own captures.
    explicit SoundClip(std::function<AudioClip()> render);

    /// The samples, shared; never null. Waits for them while they are being rendered.
    const std::shared_ptr<const AudioClip>& Samples() const { return _samples.get(); }
    /// Seconds at normal pitch.
    double Length() const { return Samples()->Length(); }
    /// 1 (mono) or 2 (stereo).
    int Channels() const { return Samples()->Channels(); }

private:
    std::shared_future<std::shared_ptr<const AudioClip>> _samples;
};
