/*
 * Forwards playback calls to the mixer's core and keeps a local copy of the settings. A setter
 * changes the copy and then sends the whole of it through Push; the other calls reach the core by
 * the source's id. The core is held weakly, so calls first lock the pointer, then the core's
 * mutex, and do nothing or return false or zero once the core has gone.
 */
#include "Engine/Audio/SoundSource.h"

#include <mutex>

#include "Engine/Audio/MixerCore.h"

SoundSource::SoundSource(const AudioMixer& mixer) : _core(mixer.Core()) {
    std::lock_guard lock(mixer.Core()->Mutex());
    _id = mixer.Core()->AddSource(_settings);
}

SoundSource::~SoundSource() {
    // The shared pointer outlives the guard, so the core cannot be destroyed before its own mutex
    // is unlocked.
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->RemoveSource(_id);
    }
}

// The moved-from source keeps an empty core pointer and id 0, so its destructor removes nothing
// and the voices stay with the new owner.
SoundSource::SoundSource(SoundSource&& other) noexcept
    : _core(std::move(other._core)), _id(std::exchange(other._id, 0)), _settings(std::move(other._settings)) {}

SoundSource& SoundSource::operator=(SoundSource&& other) noexcept {
    if (this != &other) {
        // `gone` takes what this source held and is destroyed on leaving the block, which removes
        // the old id from its mixer after the new state is in place.
        SoundSource gone(std::move(*this));
        _core = std::move(other._core);
        _id = std::exchange(other._id, 0);
        _settings = std::move(other._settings);
    }
    return *this;
}

void SoundSource::Push() {
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->UpdateSource(_id, _settings);
    }
}

void SoundSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    _settings.clip = std::move(clip);
    Push();
}

void SoundSource::SetLoop(bool loop) {
    _settings.loop = loop;
    Push();
}

void SoundSource::SetPitch(float pitch) {
    _settings.pitch = pitch;
    Push();
}

void SoundSource::SetVolume(float volume) {
    _settings.volume = volume;
    Push();
}

void SoundSource::SetGroup(MixerGroupId group) {
    // The core can refuse a group by throwing; restoring the old one keeps later pushes from
    // sending the refused group again.
    const MixerGroupId previous = _settings.group;
    _settings.group = group;
    try {
        Push();
    } catch (...) {
        _settings.group = previous;
        throw;
    }
}

void SoundSource::SetIgnorePause(bool ignore) {
    _settings.ignorePause = ignore;
    Push();
}

void SoundSource::Play(double delaySeconds) {
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->Play(_id, delaySeconds);
    }
}

void SoundSource::PlayOnce(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->PlayOnce(_id, std::move(clip), volumeScale);
    }
}

void SoundSource::Stop() {
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->Stop(_id);
    }
}

bool SoundSource::IsPlaying() const {
    const std::shared_ptr<MixerCore> core = _core.lock();
    if (!core)
        return false;
    std::lock_guard lock(core->Mutex());
    return core->IsPlaying(_id);
}

double SoundSource::Time() const {
    const std::shared_ptr<MixerCore> core = _core.lock();
    if (!core)
        return 0.0;
    std::lock_guard lock(core->Mutex());
    return core->SourceTime(_id);
}

void SoundSource::SetTime(double seconds) {
    if (const std::shared_ptr<MixerCore> core = _core.lock()) {
        std::lock_guard lock(core->Mutex());
        core->SetSourceTime(_id, seconds);
    }
}

int SoundSource::VoiceCount() const {
    const std::shared_ptr<MixerCore> core = _core.lock();
    if (!core)
        return 0;
    std::lock_guard lock(core->Mutex());
    return core->VoiceCount(_id);
}
