/*
 * Opens the default SDL output and lets SDL's audio thread pull sound from the mixer's shared
 * core. A failed step leaves the device closed with SDL's message in _error.
 */
#include "Engine/Audio/AudioDevice.h"

#include <mutex>

#include <SDL.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/MixerCore.h"

namespace {
constexpr int BufferFrames = 1024;
constexpr int Channels = 2;

void Pull(void* userdata, Uint8* stream, int bytes) {
    auto& core = *static_cast<MixerCore*>(userdata);
    // A stereo float frame takes 8 bytes, so 8192 bytes ask for 1024 frames.
    const int frames = bytes / static_cast<int>(Channels * sizeof(float));
    std::lock_guard lock(core.Mutex());
    core.Mix(reinterpret_cast<float*>(stream), frames);
}
} // namespace

AudioDevice::AudioDevice(const AudioMixer& mixer) : _core(mixer.Core()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _error = SDL_GetError();
        return;
    }
    _subsystem = true;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = BufferFrames;
    wanted.callback = Pull;
    // A raw pointer, kept valid by _core, which is released only after the destructor body has
    // closed the device.
    wanted.userdata = _core.get();
    SDL_AudioSpec obtained{};
    // The final 0 allows no format changes, so SDL converts where the hardware differs and Pull
    // can rely on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (_device == 0) {
        _error = SDL_GetError();
        return;
    }
    if (const char* driver = SDL_GetCurrentAudioDriver())
        _driver = driver;
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    if (_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    _paused = paused;
    if (_device != 0)
        SDL_PauseAudioDevice(_device, paused ? 1 : 0);
}
