/*
 * Owns the world's mixer and decides what moves its clock. An open sound card pulls the mix
 * itself; otherwise RunPhase turns the real time since the last frame into a silent advance or
 * into captured samples. Install and Current tie one system to a world, and Configure applies
 * mixer assets to it.
 */
#include "Engine/Audio/AudioSystem.h"

#include <cmath>
#include <stdexcept>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixerAsset.h"
#include "Engine/System/Log.h"

// Starting from the world's present time keeps the first frame from counting time before the
// system existed.
AudioSystem::AudioSystem(AudioOutput output)
    : _mixer(std::make_unique<AudioMixer>()), _output(output),
      _lastRealTime(World::Exists() ? World::Current().RealTime() : 0.0) {
    if (_output != AudioOutput::Device)
        return;
    _device = std::make_unique<AudioDevice>(*_mixer);
    // A device that did not open is dropped after its error is saved, so a non-null _device means
    // an open card and RunPhase drives the mixer in the other case.
    if (!_device->IsOpen()) {
        _deviceError = _device->Error();
        _device.reset();
        Log::Info("no sound card ({}); the game plays silently", _deviceError);
    }
}

AudioSystem::~AudioSystem() {
    // The device's thread reads the mixer: it goes first.
    _device.reset();
}

AudioSystem& AudioSystem::Install(World& world, AudioOutput output) {
    if (world.GetSystem<AudioSystem>())
        throw std::logic_error("the world already has an audio system");
    auto system = std::make_unique<AudioSystem>(output);
    // The reference outlives the move below, which hands over the pointer and leaves the object
    // where it is.
    AudioSystem& installed = *system;
    world.AddSystem(std::move(system));
    return installed;
}

AudioSystem& AudioSystem::Current() {
    World& world = World::Current();
    if (AudioSystem* system = world.GetSystem<AudioSystem>())
        return *system;
    return Install(world, AudioOutput::Silent);
}

void AudioSystem::Configure(const AudioMixerAsset& asset) {
    if (!_configured.insert(asset.InstanceId()).second)
        return;
    asset.ApplyTo(*_mixer);
}

bool AudioSystem::HasDevice() const {
    return _device != nullptr;
}

void AudioSystem::SetListenerPaused(bool paused) {
    _mixer->SetPaused(paused);
}

bool AudioSystem::ListenerPaused() const {
    return _mixer->Paused();
}

std::vector<float> AudioSystem::TakeCaptured() {
    return std::exchange(_captured, {});
}

void AudioSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::PlatformEvents)
        return;
    const double now = World::Current().RealTime();
    const double elapsed = now - _lastRealTime;
    // Updated before the early return, so time spent paused is not played as one jump afterwards.
    _lastRealTime = now;
    if (_device || _paused || !(elapsed > 0.0))
        return;
    if (_output != AudioOutput::Capture) {
        _mixer->Advance(elapsed);
        return;
    }
    _captureRemainder += elapsed * AudioSampleRate;
    // The tolerance absorbs rounding: 799.9999999 owed frames count as 800, and the tiny negative
    // remainder is settled in the next frame.
    const auto frames = static_cast<int>(std::floor(_captureRemainder + 1e-6));
    _captureRemainder -= frames;
    if (frames <= 0)
        return;
    const size_t start = _captured.size();
    // Two floats per frame, appended after what has not been taken yet.
    _captured.resize(start + 2 * static_cast<size_t>(frames));
    _mixer->Mix(_captured.data() + start, frames);
}

void AudioSystem::OnPause(bool paused) {
    _paused = paused;
    if (_device)
        _device->SetPaused(paused);
}

void AudioSystem::OnQuit() {
    _device.reset();
}
