#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"

/// The sound card: while open, its own thread pulls the mixer, which then keeps its clock by itself. When no device
/// can be had, it stays closed and the caller moves the mixer on with AudioMixer::Advance instead.
class AudioDevice {
public:
    /// Tries to open the default output for `mixer`; see IsOpen and Error.
    explicit AudioDevice(const AudioMixer& mixer);
    /// Closes the device, waiting for a mix in progress.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return _device != 0; }
    /// Why the device is closed; empty when it is open.
    const std::string& Error() const { return _error; }
    /// Name of the audio driver in use, "dummy" in tests; empty when closed.
    const std::string& Driver() const { return _driver; }

    /// Stops pulling the mixer, which then holds its clock and every voice where it is, or starts again.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }

private:
    std::shared_ptr<MixerCore> _core;
    uint32_t _device = 0;
    bool _subsystem = false;
    std::string _error;
    std::string _driver;
    bool _paused = false;
};
