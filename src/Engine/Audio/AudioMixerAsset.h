#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/Limiter.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Fields.h"

/// A mixer described as a settings asset: its groups with their starting level and cutoff, named dB parameters
/// bound to groups, snapshots, ducking and the limiter. It configures the audio system's mixer (see
/// AudioSystem::Configure); loading it checks that every path it names is a group it has.
class AudioMixerAsset : public Asset {
public:
    static void Describe(Fields<AudioMixerAsset>& fields);

    /// Adds the groups the mixer lacks, sets every listed group's level and cutoff, binds the parameters, adds the
    /// snapshots and ducking, sets the limiter and moves at once to the start snapshot. Throws
    /// std::invalid_argument for a path that neither the asset nor the mixer has.
    void ApplyTo(AudioMixer& mixer) const;

    const std::vector<SnapshotGroup>& Groups() const { return _groups; }
    /// Parameter name to the path of the group whose level it is.
    const std::map<std::string, std::string>& Parameters() const { return _parameters; }
    const std::vector<MixerSnapshot>& Snapshots() const { return _snapshots; }
    /// nullptr when the asset has no snapshot of this name.
    const MixerSnapshot* FindSnapshot(std::string_view name) const;
    /// Empty when the mixer starts with its groups' own levels.
    const std::string& StartSnapshot() const { return _startSnapshot; }

protected:
    void OnLoaded() override;

private:
    /// Parents before children; "Master" may be listed to set its own level.
    std::vector<SnapshotGroup> _groups;
    std::map<std::string, std::string> _parameters;
    std::vector<MixerSnapshot> _snapshots;
    std::vector<Ducking> _ducking;
    LimiterSettings _limiter;
    std::string _startSnapshot;
};
