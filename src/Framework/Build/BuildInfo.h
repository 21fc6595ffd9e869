#pragma once

#include "Framework/Build/BuildInfoData.h"

#include <string>

namespace ZorvTools {

/// The application's version and commit, for the options screen and the developer console.
class BuildInfo {
public:
    /// Changes the build data and writes it back where the editor keeps it; a device build keeps nothing.
    class Editor {
    public:
        explicit Editor(BuildInfoData& data) : _data(&data) {}
        Editor& SetRevision(int32_t revision);
        Editor& SetCommitId(std::string commitId);
        void Save() {}

    private:
        Ref<BuildInfoData> _data;
    };

    /// The application's version text, such as "1.4" or "1.4.2"; the application sets it when it starts.
    static const std::string& ApplicationVersion();
    static void SetApplicationVersion(std::string version);

    /// The build data from content ("BuildInfoData"), or an empty one when content has none.
    static BuildInfoData& Data();
    static const std::optional<AppVersion>& Version() { return Data().Version(); }
    /// "v1.4.0.312", or "v" when the version cannot be read.
    static std::string FormatedVersion();
    static const std::string& CommitId() { return Data().CommitId(); }
    static Editor Edit() { return Editor(Data()); }
};

} // namespace ZorvTools
