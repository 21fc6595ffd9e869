#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Biquad.h"
#include "Engine/Audio/Limiter.h"
#include "Engine/Audio/SoundSource.h"

/// The mixer itself, shared by AudioMixer, its sources and the device's thread. Not locked by itself: every caller
/// holds Mutex() around each call. Only the audio module uses it; its calls are those of AudioMixer and of
/// SoundSource, where a source is known by its id.
class MixerCore {
public:
    MixerCore();

    std::mutex& Mutex() { return _mutex; }

    MixerGroupId AddGroup(std::string_view path);
    std::optional<MixerGroupId> FindGroup(std::string_view path) const;
    const std::string& GroupPath(MixerGroupId group) const;
    int GroupCount() const { return static_cast<int>(_groups.size()); }
    void SetGain(MixerGroupId group, float db);
    float Gain(MixerGroupId group) const;
    void SetCutoff(MixerGroupId group, float hz);
    float Cutoff(MixerGroupId group) const;
    float DuckingDb(MixerGroupId group) const;

    void BindParameter(std::string name, MixerGroupId group);
    bool SetParameter(std::string_view name, float db);
    std::optional<float> Parameter(std::string_view name) const;

    void AddSnapshot(const MixerSnapshot& snapshot);
    bool HasSnapshot(std::string_view name) const;
    bool MoveToBlend(std::span<const SnapshotWeight> weights, double seconds);

    void AddDucking(const Ducking& ducking);
    void SetLimiter(const LimiterSettings& settings) { _limiter.SetSettings(settings); }
    const LimiterSettings& GetLimiter() const { return _limiter.Settings(); }
    void SetPaused(bool paused) { _paused = paused; }
    bool Paused() const { return _paused; }

    int64_t Frame() const { return _frame; }
    void Mix(float* out, int frames);
    void Advance(double seconds);

    /// Silences every source for good: the mixer is gone, though a device may still pull silence from here.
    void Close();
    /// A new source's id, never 0.
    int AddSource(const SourceSettings& settings);
    /// Stops the source's voices; it is forgotten once they have faded.
    void RemoveSource(int source);
    /// Clamps the settings in place, and throws std::invalid_argument for an unknown group.
    void UpdateSource(int source, SourceSettings& settings);
    void Play(int source, double delaySeconds);
    void PlayOnce(int source, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void Stop(int source);
    bool IsPlaying(int source) const;
    double SourceTime(int source) const;
    void SetSourceTime(int source, double seconds);
    int VoiceCount(int source) const;

private:
    /// A value that moves in a straight line from `from` to `to` over a span of mixer frames.
    struct Ramp {
        float from = 0.0f;
        float to = 0.0f;
        int64_t start = 0;
        int64_t end = 0;

        float At(int64_t frame) const;
    };

    struct Group {
        std::string path;
        int parent = -1;
        Ramp gain; ///< amplitude
        float gainDb = 0.0f; ///< exact level once `gain` has arrived
        Ramp logCutoff; ///< natural log of Hz
        bool bound = false;
        Biquad filter;
        float applied = 1.0f; ///< amplitude on the last frame
        float duckFrom = 1.0f;
        float duckTo = 1.0f;
        float peak = 0.0f; ///< loudest output sample of the last chunk
        std::vector<float> buffer;
    };

    struct Voice {
        int source = 0;
        std::shared_ptr<const AudioClip> clip;
        bool main = false;
        bool stopping = false;
        bool finished = false;
        float volumeScale = 1.0f;
        double position = 0.0; ///< frames into the clip
        int64_t startFrame = 0; ///< mixer frame of its first sample
        float applied = 0.0f; ///< amplitude on the last frame
    };

    struct Source {
        SourceSettings settings;
        bool removed = false;
    };

    struct SnapshotEntry {
        int group = 0;
        float gainDb = 0.0f;
        float gain = 1.0f; ///< amplitude
        float logCutoff = 0.0f;
    };

    struct Snapshot {
        std::string name;
        std::vector<SnapshotEntry> entries;
    };

    struct Duck {
        int trigger = 0;
        int target = 0;
        Ducking settings;
        float amount = 0.0f; ///< 0 (none) .. 1 (all of depthDb)
    };

    Group& GroupAt(MixerGroupId group);
    const Group& GroupAt(MixerGroupId group) const;
    int GroupIndex(std::string_view path, std::string_view what) const;
    const Snapshot* FindSnapshot(std::string_view name) const;
    /// Fades a sounding voice out; one that has not begun goes at once.
    void StopVoice(Voice& voice) const;
    Voice* MainVoice(int source);
    const Voice* MainVoice(int source) const;
    /// The trigger group's loudest sample of the last chunk as it reached the master, after its parents' levels.
    float HeardPeak(int group) const;
    void UpdateDucking(int frames);
    void RunChunk(float* out, int frames);
    /// True when the voice plays nothing in this chunk: it starts after it, or is held by the pause before it starts
    /// (then its start moves on by the chunk).
    static bool WaitsOutChunk(Voice& voice, bool held, int64_t chunkStart, int frames);
    void RenderVoice(Voice& voice, const Source& source, int64_t chunkStart, int frames);
    void SkipVoice(Voice& voice, const Source& source, int64_t chunkStart, int frames);
    void MixGroups(int frames);
    void Prune();

    std::mutex _mutex;
    std::vector<Group> _groups;
    std::unordered_map<std::string, int> _parameters;
    std::vector<Snapshot> _snapshots;
    std::vector<Duck> _ducks;
    std::unordered_map<int, Source> _sources;
    std::vector<Voice> _voices;
    Limiter _limiter;
    int _nextSource = 1;
    int64_t _frame = 0;
    double _advanceRemainder = 0.0;
    bool _paused = false;
    bool _closed = false;
};
