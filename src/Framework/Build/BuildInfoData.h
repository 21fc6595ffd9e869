#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZorvTools {

/// A version of four numbers, each 0 or more.
struct AppVersion {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t build = 0;
    int32_t revision = 0;

    /// "1.4.0.312".
    std::string ToString() const;
    bool operator==(const AppVersion&) const = default;
};

/// The build's number and commit, set by the build in content ("BuildInfoData"); the version joins the
/// application's version with the build number.
class BuildInfoData : public Asset {
public:
    static constexpr std::string_view DataAssetName = "BuildInfoData";

    static void Describe(Fields<BuildInfoData>& fields);

    /// (major, minor, build of the application's version, the build number), parts that are missing or negative
    /// taken as 0; computed on first need. Nothing, with a warning, when the application's version cannot be read.
    const std::optional<AppVersion>& Version();
    int32_t Revision() const { return _revision; }
    /// Stores the build number and drops the computed version.
    void SetRevision(int32_t revision);
    const std::string& CommitId() const { return _commitId; }
    void SetCommitId(std::string commitId) { _commitId = std::move(commitId); }

    /// Composes the version as loading does, leaving it unset (with the warning) when a part is missing.
    void TryComposeStrictly();

protected:
    void OnLoaded() override { TryComposeStrictly(); }

private:
    int32_t _revision = 0;
    std::string _commitId;
    std::optional<AppVersion> _version;
};

} // namespace ZorvTools
