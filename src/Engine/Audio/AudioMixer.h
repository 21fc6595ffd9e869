#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/Decibels.h"
#include "Engine/Audio/Limiter.h"

class MixerCore;
template <class T>
class Fields;

/// A low-pass cutoff at or above this lets everything through.
inline constexpr float OpenCutoffHz = 22000.0f;

/// Names a group of one mixer; the default is Master. Stays valid for the mixer's life: groups are never removed.
struct MixerGroupId {
    int index = 0;

    friend bool operator==(MixerGroupId, MixerGroupId) = default;
};

/// A group's state in a snapshot.
struct SnapshotGroup {
    /// Content reads "path", "gain" (dB) and "cutoff" (Hz).
    static void Describe(Fields<SnapshotGroup>& fields);

    std::string path; ///< "Master/BGM/Music1"
    float gainDb = 0.0f; ///< SilenceDb..MaxGainDb
    float cutoffHz = OpenCutoffHz; ///< low-pass cutoff
};

/// A named state of some groups that the mixer can move to over time; groups it does not list keep theirs.
struct MixerSnapshot {
    /// Content reads "name" and "groups".
    static void Describe(Fields<MixerSnapshot>& fields);

    std::string name;
    std::vector<SnapshotGroup> groups;
};

/// One snapshot's share of a blend; shares need not add up to 1.
struct SnapshotWeight {
    std::string snapshot;
    float weight = 1.0f;
};

/// While the trigger group's output is above the threshold, the target group goes down by up to depthDb.
struct Ducking {
    /// Content reads "trigger", "target", "depth", "threshold", "attack" and "release".
    static void Describe(Fields<Ducking>& fields);

    std::string trigger; ///< group path
    std::string target; ///< group path
    float depthDb = -12.0f; ///< SilenceDb..0
    float thresholdDb = -40.0f; ///< trigger output peak level that ducks
    float attackSeconds = 0.05f; ///< time to go all the way down
    float releaseSeconds = 0.5f; ///< time to come all the way back
};

/// A tree of groups, each with a level, a low-pass filter and its children, under "Master", which ends in a limiter.
/// Sources play into groups; a device, or Advance when there is none, moves the mixer's clock on. Every call is safe
/// from any thread.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Adds the group at `path` under its existing parent ("Master/SFX" needs "Master"); throws
    /// std::invalid_argument when the parent is missing, the path is taken or a name is empty.
    MixerGroupId AddGroup(std::string_view path);
    std::optional<MixerGroupId> FindGroup(std::string_view path) const;
    /// "Master/SFX/Effects"; throws std::out_of_range for a group this mixer does not have.
    std::string GroupPath(MixerGroupId group) const;
    int GroupCount() const;

    /// Sets the group's level at once (the output glides there in a few milliseconds), ending its transition;
    /// clamped to SilenceDb..MaxGainDb.
    void SetGain(MixerGroupId group, float db);
    /// The level now, mid-transition too, in dB; ducking not included.
    float Gain(MixerGroupId group) const;
    /// Sets the group's low-pass cutoff in Hz at once; OpenCutoffHz and above let everything through.
    void SetCutoff(MixerGroupId group, float hz);
    float Cutoff(MixerGroupId group) const;
    /// How far ducking holds the group down now, in dB: 0 or below.
    float DuckingDb(MixerGroupId group) const;

    /// Binds the parameter `name` to the group's level. From then on snapshots leave that level alone; they still
    /// move its cutoff.
    void BindParameter(std::string name, MixerGroupId group);
    /// Sets the bound group's level, clamped to SilenceDb..MaxGainDb; false for an unknown name or a value that is
    /// not a number.
    bool SetParameter(std::string_view name, float db);
    /// The bound group's level in dB; empty for an unknown name.
    std::optional<float> Parameter(std::string_view name) const;

    /// Adds or replaces a snapshot; throws std::invalid_argument naming a group path that does not exist.
    void AddSnapshot(const MixerSnapshot& snapshot);
    bool HasSnapshot(std::string_view name) const;
    /// Moves every group the snapshot lists to its state over `seconds` of mixer time (0: at once), starting from
    /// where they are now; false for an unknown snapshot.
    bool MoveToSnapshot(std::string_view snapshot, double seconds);
    /// Moves to a weighted mix of snapshots: per group, levels blend as amplitudes and cutoffs on a log scale,
    /// among the snapshots that list it. False when a name is unknown or no weight is above 0.
    bool MoveToBlend(std::span<const SnapshotWeight> weights, double seconds);

    /// Throws std::invalid_argument naming a group path that does not exist.
    void AddDucking(const Ducking& ducking);
    void SetLimiter(const LimiterSettings& settings);
    LimiterSettings GetLimiter() const;

    /// Holds every source that does not ignore the pause where it is; their start delays wait too.
    void SetPaused(bool paused);
    bool Paused() const;

    /// The mixer clock, in seconds of rendered or advanced sound.
    double Time() const;
    /// The mixer clock in frames at AudioSampleRate.
    int64_t Frame() const;
    /// Renders `frames` interleaved stereo frames into `out` and moves the clock on by as many.
    void Mix(float* out, int frames);
    /// Moves the clock, the voices and the transitions on by `seconds` without making a sound: the stand-in for
    /// a device. Fractions of a frame add up over calls.
    void Advance(double seconds);

    /// The state that sources and the device share with this mixer; they keep it alive or watch it go.
    const std::shared_ptr<MixerCore>& Core() const { return _core; }

private:
    std::shared_ptr<MixerCore> _core;
};
