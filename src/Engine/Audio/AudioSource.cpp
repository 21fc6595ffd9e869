/*
 * Keeps the playback settings of a scene component and passes them on to a SoundSource in the
 * current world's mixer. The setters for sound settings store a value and call Push, which has no
 * effect until Play or PlayOnce has bound the source; after that a change goes to the mixer at
 * once. Stop and the queries do not bind, and give neutral answers while unbound. The lifecycle
 * hooks at the end start and stop playback with the component.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

REGISTER_COMPONENT(AudioSource, Component);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("_clip", &AudioSource::_clip);
    fields.Add("_loop", &AudioSource::_loop);
    fields.Add("_volume", &AudioSource::_volume);
    fields.Add("_pitch", &AudioSource::_pitch);
    fields.Add("_output", &AudioSource::_output);
    fields.Add("_playOnStart", &AudioSource::_playOnStart);
    fields.Add("_ignorePause", &AudioSource::_ignorePause);
}

SoundSource& AudioSource::Bound() {
    if (!_bound) {
        // Current installs a silent audio system when the world has none, so playing works without
        // any setup.
        _source = SoundSource(AudioSystem::Current().Mixer());
        _bound = true;
    }
    return _source;
}

MixerGroupId AudioSource::OutputGroup() {
    if (_output.empty())
        return {};
    if (const std::optional<MixerGroupId> group = AudioSystem::Current().Mixer().FindGroup(_output))
        return *group;
    // Push comes here on every settings change, so the flag keeps the log to one line per path;
    // SetOutput clears it for the next path.
    if (!_warnedOutput) {
        _warnedOutput = true;
        Log::Warning("the audio source on {} plays into Master: the mixer has no group \"{}\"", Owner().Path(),
                     _output);
    }
    return {};
}

void AudioSource::Push() {
    // Until the source is bound the members just hold their values; the first Play or PlayOnce
    // sends them all together.
    if (!_bound)
        return;
    SourceSettings settings;
    settings.clip = _clip ? _clip->Samples() : nullptr;
    settings.loop = _loop;
    settings.pitch = _pitch;
    settings.volume = _volume;
    settings.group = OutputGroup();
    settings.ignorePause = _ignorePause;
    _source.SetClip(settings.clip);
    _source.SetLoop(settings.loop);
    _source.SetPitch(settings.pitch);
    _source.SetVolume(settings.volume);
    _source.SetGroup(settings.group);
    _source.SetIgnorePause(settings.ignorePause);
}

void AudioSource::SetClip(Ref<SoundClip> clip) {
    _clip = clip;
    Push();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    Push();
}

void AudioSource::SetVolume(float volume) {
    // std::clamp lets NaN through because its comparisons are false, so NaN is caught first and
    // becomes silence.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float pitch) {
    // NaN falls back to the normal rate.
    _pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.01f, 16.0f);
    Push();
}

void AudioSource::SetOutput(std::string path) {
    _output = std::move(path);
    _warnedOutput = false;
    Push();
}

void AudioSource::SetIgnorePause(bool ignore) {
    _ignorePause = ignore;
    Push();
}

void AudioSource::Play(double delaySeconds) {
    // Binding has to precede Push, which returns early on an unbound source.
    Bound();
    Push();
    _source.Play(delaySeconds);
}

void AudioSource::PlayOnce(Ref<SoundClip> clip, float volumeScale) {
    if (!clip)
        return;
    Bound();
    Push();
    _source.PlayOnce(clip->Samples(), volumeScale);
}

void AudioSource::Stop() {
    if (_bound)
        _source.Stop();
}

bool AudioSource::IsPlaying() const {
    return _bound && _source.IsPlaying();
}

double AudioSource::Time() const {
    return _bound ? _source.Time() : 0.0;
}

void AudioSource::SetTime(double seconds) {
    if (_bound)
        _source.SetTime(seconds);
}

int AudioSource::VoiceCount() const {
    return _bound ? _source.VoiceCount() : 0;
}

void AudioSource::OnEnable() {
    // The first start plays it; this covers every later enabling.
    if (_playOnStart && _hasStarted)
        Play();
}

void AudioSource::OnStart() {
    _hasStarted = true;
    if (_playOnStart)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Assigning an empty source lets go of the mixer's one, and clearing the flag returns the
    // queries to their neutral answers.
    _source = SoundSource();
    _bound = false;
}
