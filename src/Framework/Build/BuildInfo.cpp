/*
 * Keeps the application's version text and a reference to the build data in one shared state. The
 * data is found on first need and then reused, and it reads the version text back from here to
 * compose the full version.
 */
#include "Framework/Build/BuildInfo.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Engine/Rendering/Assets.h"
#include "Framework/Singletons/ScriptableSingleton.h"

namespace ZorvTools {

namespace {

struct BuildState {
    std::string applicationVersion;
    Ref<BuildInfoData> data;
};

RunStatic<BuildState>& State() {
    static RunStatic<BuildState> state;
    return state;
}

} // namespace

BuildInfo::Editor& BuildInfo::Editor::SetRevision(int32_t revision) {
    _data->SetRevision(revision);
    return *this;
}

BuildInfo::Editor& BuildInfo::Editor::SetCommitId(std::string commitId) {
    _data->SetCommitId(std::move(commitId));
    return *this;
}

const std::string& BuildInfo::ApplicationVersion() {
    return State()->applicationVersion;
}

// Set the text before the build data is first used: a version already composed from the old text
// is kept.
void BuildInfo::SetApplicationVersion(std::string version) {
    State()->applicationVersion = std::move(version);
}

BuildInfoData& BuildInfo::Data() {
    Ref<BuildInfoData>& data = State()->data;
    if (!data) {
        std::string name(BuildInfoData::DataAssetName);
        data = HasSettingsAsset(name) ? Resources::Load<BuildInfoData>(name) : &Assets::Create<BuildInfoData>();
    }
    return *data;
}

std::string BuildInfo::FormatedVersion() {
    const std::optional<AppVersion>& version = Version();
    return "v" + (version ? version->ToString() : std::string());
}

} // namespace ZorvTools
