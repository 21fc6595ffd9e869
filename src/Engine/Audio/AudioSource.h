#pragma once

#include <string>

#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Component.h"

/// A place in the scene that plays sound into the world's mixer: one main clip that Play (re)starts, with a loop,
/// a delayed start, volume and pitch, and any number of overlapping one-shots. It plays into the mixer group at
/// its output path. Disabling it, deactivating its object or destroying it stops every voice; a source set to play
/// on start plays again each time it is enabled.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    SoundClip* Clip() const { return _clip.Get(); }
    /// A different clip stops the main voice; one-shots go on.
    void SetClip(Ref<SoundClip> clip);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Amplitude factor, 0..1; applies to the voices playing now too.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback rate, 0.01..16: 2 is an octave up and ends in half the time.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    /// Path of the mixer group it plays into ("Master/SFX/Effects"); empty for Master. Voices playing now move too.
    const std::string& Output() const { return _output; }
    void SetOutput(std::string path);
    bool PlayOnStart() const { return _playOnStart; }
    void SetPlayOnStart(bool play) { _playOnStart = play; }
    /// Keeps playing while the listener is paused (the world's pause holds it all the same).
    bool IgnorePause() const { return _ignorePause; }
    void SetIgnorePause(bool ignore);

    /// Plays the clip from its start after delaySeconds of sound time, ending what the main voice played.
    void Play(double delaySeconds = 0.0);
    /// Plays clip once over whatever the source plays, at its volume times volumeScale (0 or more), pitch and output.
    void PlayOnce(Ref<SoundClip> clip, float volumeScale = 1.0f);
    /// Ends every voice, one-shots too, with a fade of a few milliseconds.
    void Stop();
    /// True from Play, through its delay, until the main voice ends or stops.
    bool IsPlaying() const;
    /// Seconds into the main clip; 0 while it waits or when nothing plays.
    double Time() const;
    void SetTime(double seconds);
    /// Voices waiting or sounding, one-shots included.
    int VoiceCount() const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Binds to the world's mixer when it first plays, so that the mixer's groups may be set up after the source.
    SoundSource& Bound();
    void Push();
    /// The output's group; Master, with one warning, while the mixer has no such group.
    MixerGroupId OutputGroup();

    Ref<SoundClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    std::string _output;
    bool _playOnStart = false;
    bool _ignorePause = false;

    SoundSource _source;
    bool _bound = false;
    bool _warnedOutput = false;
    bool _hasStarted = false;
};
