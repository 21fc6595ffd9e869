/*
 * Puts a lock around a shared MixerCore, which does the actual mixing. Each call holds the core's
 * mutex until it returns, and the audio device's callback takes the same mutex, so a change never
 * lands in the middle of a mix. Results come back by value and stay usable once the lock is gone.
 */
#include "Engine/Audio/AudioMixer.h"

#include <mutex>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/MixerCore.h"

AudioMixer::AudioMixer() : _core(std::make_shared<MixerCore>()) {}

// The device or a source may still share the core, so it is closed under the lock instead of
// simply being let go. The lock ends with this body, before _core is released, so the mutex still
// exists when it is unlocked.
AudioMixer::~AudioMixer() {
    std::lock_guard lock(_core->Mutex());
    _core->Close();
}

MixerGroupId AudioMixer::AddGroup(std::string_view path) {
    std::lock_guard lock(_core->Mutex());
    return _core->AddGroup(path);
}

std::optional<MixerGroupId> AudioMixer::FindGroup(std::string_view path) const {
    std::lock_guard lock(_core->Mutex());
    return _core->FindGroup(path);
}

std::string AudioMixer::GroupPath(MixerGroupId group) const {
    std::lock_guard lock(_core->Mutex());
    return _core->GroupPath(group);
}

int AudioMixer::GroupCount() const {
    std::lock_guard lock(_core->Mutex());
    return _core->GroupCount();
}

void AudioMixer::SetGain(MixerGroupId group, float db) {
    std::lock_guard lock(_core->Mutex());
    _core->SetGain(group, db);
}

float AudioMixer::Gain(MixerGroupId group) const {
    std::lock_guard lock(_core->Mutex());
    return _core->Gain(group);
}

void AudioMixer::SetCutoff(MixerGroupId group, float hz) {
    std::lock_guard lock(_core->Mutex());
    _core->SetCutoff(group, hz);
}

float AudioMixer::Cutoff(MixerGroupId group) const {
    std::lock_guard lock(_core->Mutex());
    return _core->Cutoff(group);
}

float AudioMixer::DuckingDb(MixerGroupId group) const {
    std::lock_guard lock(_core->Mutex());
    return _core->DuckingDb(group);
}

void AudioMixer::BindParameter(std::string name, MixerGroupId group) {
    std::lock_guard lock(_core->Mutex());
    _core->BindParameter(std::move(name), group);
}

bool AudioMixer::SetParameter(std::string_view name, float db) {
    std::lock_guard lock(_core->Mutex());
    return _core->SetParameter(name, db);
}

std::optional<float> AudioMixer::Parameter(std::string_view name) const {
    std::lock_guard lock(_core->Mutex());
    return _core->Parameter(name);
}

void AudioMixer::AddSnapshot(const MixerSnapshot& snapshot) {
    std::lock_guard lock(_core->Mutex());
    _core->AddSnapshot(snapshot);
}

bool AudioMixer::HasSnapshot(std::string_view name) const {
    std::lock_guard lock(_core->Mutex());
    return _core->HasSnapshot(name);
}

// A blend of one snapshot at full weight. It takes no lock itself, because MoveToBlend does; the
// span points at a local, which lives until that call returns.
bool AudioMixer::MoveToSnapshot(std::string_view snapshot, double seconds) {
    const SnapshotWeight only{std::string(snapshot), 1.0f};
    return MoveToBlend({&only, 1}, seconds);
}

bool AudioMixer::MoveToBlend(std::span<const SnapshotWeight> weights, double seconds) {
    std::lock_guard lock(_core->Mutex());
    return _core->MoveToBlend(weights, seconds);
}

void AudioMixer::AddDucking(const Ducking& ducking) {
    std::lock_guard lock(_core->Mutex());
    _core->AddDucking(ducking);
}

void AudioMixer::SetLimiter(const LimiterSettings& settings) {
    std::lock_guard lock(_core->Mutex());
    _core->SetLimiter(settings);
}

LimiterSettings AudioMixer::GetLimiter() const {
    std::lock_guard lock(_core->Mutex());
    return _core->GetLimiter();
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(_core->Mutex());
    _core->SetPaused(paused);
}

bool AudioMixer::Paused() const {
    std::lock_guard lock(_core->Mutex());
    return _core->Paused();
}

double AudioMixer::Time() const {
    return static_cast<double>(Frame()) / AudioSampleRate;
}

int64_t AudioMixer::Frame() const {
    std::lock_guard lock(_core->Mutex());
    return _core->Frame();
}

// Needs room for two floats per frame in out, so 480 frames take 960 floats. The lock is held for
// the whole render, and calls from other threads wait that long.
void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(_core->Mutex());
    _core->Mix(out, frames);
}

// An open device already moves this same clock through the core, so calling this as well would run
// time ahead of the sound.
void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(_core->Mutex());
    _core->Advance(seconds);
}
