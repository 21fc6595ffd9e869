#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

/// What a source plays and how.
struct SourceSettings {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float pitch = 1.0f; ///< playback rate, 0.01..16: 2 sounds an octave up and ends in half the time
    float volume = 1.0f; ///< amplitude factor, 0..1
    MixerGroupId group; ///< the group it plays into
    bool ignorePause = false;
};

/// A place sound comes from: one main voice that Play restarts, and any number of one-shots on top. It plays into a
/// group of one mixer; when the mixer goes first, the source falls silent and its calls do nothing. Moving it keeps
/// its voices; destroying it stops them.
class SoundSource {
public:
    /// An unbound source, which plays nothing.
    SoundSource() = default;
    explicit SoundSource(const AudioMixer& mixer);
    ~SoundSource();
    SoundSource(SoundSource&& other) noexcept;
    SoundSource& operator=(SoundSource&& other) noexcept;
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    const SourceSettings& Settings() const { return _settings; }
    /// A new clip stops the main voice; one-shots go on.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return _settings.clip; }
    void SetLoop(bool loop);
    bool Loop() const { return _settings.loop; }
    /// Applies to the voices playing now too; clamped to 0.01..16.
    void SetPitch(float pitch);
    float Pitch() const { return _settings.pitch; }
    /// Applies to the voices playing now too; clamped to 0..1.
    void SetVolume(float volume);
    float Volume() const { return _settings.volume; }
    /// Voices playing now move too; throws std::invalid_argument for a group the mixer does not have.
    void SetGroup(MixerGroupId group);
    MixerGroupId Group() const { return _settings.group; }
    void SetIgnorePause(bool ignore);
    bool IgnorePause() const { return _settings.ignorePause; }

    /// Plays the clip from its start after `delaySeconds` of mixer time, ending what the main voice played.
    void Play(double delaySeconds = 0.0);
    /// Plays `clip` once over whatever the source plays, at the source's pitch, volume and group; only Stop ends
    /// it early. `volumeScale` is a factor of 0 or more.
    void PlayOnce(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    /// Ends every voice of the source, with a fade of a few milliseconds.
    void Stop();
    /// True from Play, through its delay, until the main voice ends or stops.
    bool IsPlaying() const;
    /// Seconds into the main voice's clip; 0 while it waits or when nothing plays.
    double Time() const;
    /// Moves the main voice to `seconds` into its clip (kept for its start when it still waits).
    void SetTime(double seconds);
    /// Voices waiting or playing, one-shots included.
    int VoiceCount() const;

private:
    void Push();

    std::weak_ptr<MixerCore> _core;
    int _id = 0;
    SourceSettings _settings;
};
