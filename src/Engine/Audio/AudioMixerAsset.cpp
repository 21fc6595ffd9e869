/*
 * Reads a mixer's settings from content, checks that they fit together and writes them into a
 * running mixer. The Describe functions tie content keys to members, OnLoaded rejects a group list
 * or a reference that does not resolve, and ApplyTo replays the data on an AudioMixer. Both passes
 * lean on the order of _groups, where a parent comes before its children, and ApplyTo handles the
 * groups before the parameters, snapshots and ducking that name them by path.
 */
#include "Engine/Audio/AudioMixerAsset.h"

#include <set>
#include <stdexcept>

REGISTER_ASSET(AudioMixerAsset, Asset);

// The content keys drop the unit that the members carry: "gain" is in dB and "cutoff" in Hz.
void SnapshotGroup::Describe(Fields<SnapshotGroup>& fields) {
    fields.Add("path", &SnapshotGroup::path);
    fields.Add("gain", &SnapshotGroup::gainDb);
    fields.Add("cutoff", &SnapshotGroup::cutoffHz);
}

void MixerSnapshot::Describe(Fields<MixerSnapshot>& fields) {
    fields.Add("name", &MixerSnapshot::name);
    fields.Add("groups", &MixerSnapshot::groups);
}

void Ducking::Describe(Fields<Ducking>& fields) {
    fields.Add("trigger", &Ducking::trigger);
    fields.Add("target", &Ducking::target);
    fields.Add("depth", &Ducking::depthDb);
    fields.Add("threshold", &Ducking::thresholdDb);
    fields.Add("attack", &Ducking::attackSeconds);
    fields.Add("release", &Ducking::releaseSeconds);
}

void LimiterSettings::Describe(Fields<LimiterSettings>& fields) {
    fields.Add("enabled", &LimiterSettings::enabled);
    fields.Add("ceiling", &LimiterSettings::ceilingDb);
    fields.Add("release", &LimiterSettings::releaseSeconds);
}

void AudioMixerAsset::Describe(Fields<AudioMixerAsset>& fields) {
    fields.Add("_groups", &AudioMixerAsset::_groups);
    fields.Add("_parameters", &AudioMixerAsset::_parameters);
    fields.Add("_snapshots", &AudioMixerAsset::_snapshots);
    fields.Add("_ducking", &AudioMixerAsset::_ducking);
    fields.Add("_limiter", &AudioMixerAsset::_limiter);
    fields.Add("_startSnapshot", &AudioMixerAsset::_startSnapshot);
}

namespace {
constexpr std::string_view MasterPath = "Master";

// Builds the location that opens an error message: list "_groups", index 2 and member "path" give
// "_groups[2].path".
std::string Place(std::string_view list, size_t index, std::string_view member) {
    return fmt::format("{}[{}].{}", list, index, member);
}
} // namespace

const MixerSnapshot* AudioMixerAsset::FindSnapshot(std::string_view name) const {
    for (const MixerSnapshot& snapshot : _snapshots)
        if (snapshot.name == name)
            return &snapshot;
    return nullptr;
}

// Grows the set of known paths while walking _groups, then checks the references against the
// finished set. The first mismatch throws, so a message names one place.
void AudioMixerAsset::OnLoaded() {
    // Master counts as known from the start, so a group can sit directly under it although the
    // asset does not list it.
    std::set<std::string, std::less<>> paths{std::string(MasterPath)};
    const auto require = [&](const std::string& path, const std::string& place) {
        if (!paths.contains(path))
            throw std::invalid_argument(fmt::format("{}: no group \"{}\" in _groups", place, path));
    };
    for (size_t i = 0; i < _groups.size(); ++i) {
        const std::string& path = _groups[i].path;
        // Master has no slash and would fail the path check below.
        if (path == MasterPath)
            continue;
        const size_t slash = path.rfind('/');
        // "Master/SFX" splits at index 6 into the parent "Master" and the name "SFX". "SFX" has no
        // parent, "/SFX" an empty one and "Master/" an empty name, so these three are refused.
        if (slash == std::string::npos || slash == 0 || slash + 1 == path.size())
            throw std::invalid_argument(
                fmt::format("{}: \"{}\" is not a path under \"Master\"", Place("_groups", i, "path"), path));
        if (paths.contains(path))
            throw std::invalid_argument(fmt::format("{}: \"{}\" is listed twice", Place("_groups", i, "path"), path));
        const std::string parent = path.substr(0, slash);
        // The set holds just Master and the entries before this one, so the test proves both that
        // the parent exists and that it comes first, the order in which ApplyTo adds groups.
        if (!paths.contains(parent))
            throw std::invalid_argument(fmt::format("{}: the parent \"{}\" of \"{}\" is not listed before it",
                                                    Place("_groups", i, "path"), parent, path));
        paths.insert(path);
    }
    for (const auto& [name, path] : _parameters)
        require(path, "_parameters." + name);
    for (size_t i = 0; i < _snapshots.size(); ++i)
        for (size_t j = 0; j < _snapshots[i].groups.size(); ++j)
            require(_snapshots[i].groups[j].path, fmt::format("_snapshots[{}].groups[{}].path", i, j));
    for (size_t i = 0; i < _ducking.size(); ++i) {
        require(_ducking[i].trigger, Place("_ducking", i, "trigger"));
        require(_ducking[i].target, Place("_ducking", i, "target"));
    }
    if (!_startSnapshot.empty() && !FindSnapshot(_startSnapshot))
        throw std::invalid_argument(fmt::format("_startSnapshot: no snapshot \"{}\" in _snapshots", _startSnapshot));
}

void AudioMixerAsset::ApplyTo(AudioMixer& mixer) const {
    for (const SnapshotGroup& group : _groups) {
        const std::optional<MixerGroupId> found = mixer.FindGroup(group.path);
        // A group the mixer already has is reused, and its level and cutoff are overwritten.
        const MixerGroupId id = found ? *found : mixer.AddGroup(group.path);
        mixer.SetGain(id, group.gainDb);
        mixer.SetCutoff(id, group.cutoffHz);
    }
    for (const auto& [name, path] : _parameters) {
        const std::optional<MixerGroupId> group = mixer.FindGroup(path);
        if (!group)
            throw std::invalid_argument(fmt::format("the parameter \"{}\" names no group \"{}\"", name, path));
        mixer.BindParameter(name, *group);
    }
    for (const MixerSnapshot& snapshot : _snapshots)
        mixer.AddSnapshot(snapshot);
    for (const Ducking& ducking : _ducking)
        mixer.AddDucking(ducking);
    mixer.SetLimiter(_limiter);
    // Comes last because the snapshot has to be in the mixer before it can be moved to, and its
    // levels go over those set above.
    if (!_startSnapshot.empty())
        mixer.MoveToSnapshot(_startSnapshot, 0.0);
}
