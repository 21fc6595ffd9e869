#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/World.h"

class AudioDevice;
class AudioMixerAsset;

/// Where the mix goes.
enum class AudioOutput {
    Silent, ///< nowhere: each frame's real time moves the mixer on, so clips start and end on time
    Device, ///< the sound card when one can be opened, which then keeps the mixer's clock; else as Silent
    Capture, ///< rendered each frame and kept until taken, for tests and tools
};

/// The world's sound: owns the mixer that every audio source plays into, and the sound card. Without a device the
/// mixer follows the world's real time (unaffected by the time scale), frame by frame. The world's pause holds
/// every voice; the listener pause holds only the sources that do not ignore it.
class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Silent);
    ~AudioSystem() override;

    /// Adds an audio system to the world; throws std::logic_error when it has one.
    static AudioSystem& Install(World& world, AudioOutput output);
    /// The current world's audio system; a silent one is installed on first use.
    static AudioSystem& Current();

    AudioMixer& Mixer() { return *_mixer; }
    const AudioMixer& Mixer() const { return *_mixer; }
    /// Configures the mixer from the asset, once per asset; later calls with the same asset do nothing.
    void Configure(const AudioMixerAsset& asset);

    /// True while the sound card pulls the mix.
    bool HasDevice() const;
    /// Why no device was opened; empty when one is open or none was asked for.
    const std::string& DeviceError() const { return _deviceError; }

    /// Holds every source that does not ignore the pause; they go on from where they were when released.
    void SetListenerPaused(bool paused);
    bool ListenerPaused() const;

    /// Interleaved stereo frames rendered since the last call, with AudioOutput::Capture; empty otherwise.
    std::vector<float> TakeCaptured();

    void RunPhase(FramePhase phase) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    std::unique_ptr<AudioMixer> _mixer;
    std::unique_ptr<AudioDevice> _device;
    AudioOutput _output;
    std::string _deviceError;
    std::set<uint64_t> _configured; ///< instance ids of the assets applied
    std::vector<float> _captured;
    double _lastRealTime = 0.0; ///< the world's real time when the mixer was last moved on
    double _captureRemainder = 0.0; ///< frames owed to the capture, below one
    bool _paused = false;
};
