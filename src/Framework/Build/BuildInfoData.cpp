/*
 * Parses the application's version text and joins it with the build number into a cached version.
 * Two routes fill the cache: loading refuses missing parts, while Version() takes them as 0 and
 * tries again on each call until the text can be read. Changing the revision empties the cache, so
 * the next read composes it anew.
 */
#include "Framework/Build/BuildInfoData.h"

#include "Engine/Content/AssetType.h"
#include "Engine/System/Log.h"
#include "Framework/Build/BuildInfo.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <vector>

namespace ZorvTools {

REGISTER_ASSET(BuildInfoData, Asset);

namespace {

/// Two to four whole numbers of 0 or more joined by points; the parts not written are -1.
std::optional<std::array<int32_t, 4>> ParseVersion(std::string_view text) {
    // -1 can mark an unwritten part because negative input is rejected below.
    std::array<int32_t, 4> parts{-1, -1, -1, -1};
    size_t count = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('.', start);
        std::string_view part = text.substr(start, end == std::string_view::npos ? text.size() - start : end - start);
        // The count is tested before a fifth part could be stored past the array. The empty test
        // refuses "", "1." and "1..2".
        if (count == parts.size() || part.empty())
            return std::nullopt;
        int32_t value = 0;
        auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Leftover characters fail as well as errors: "4b" parses as 4 but stops before the "b",
        // and a number too large for int32_t sets the error.
        if (error != std::errc() || stop != part.data() + part.size() || value < 0)
            return std::nullopt;
        parts[count++] = value;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (count < 2)
        return std::nullopt;
    return parts;
}

void WarnUnreadable() {
    Log::Warning("Failed to parse the application version.");
}

} // namespace

std::string AppVersion::ToString() const {
    return fmt::format("{}.{}.{}.{}", major, minor, build, revision);
}

void BuildInfoData::Describe(Fields<BuildInfoData>& fields) {
    fields.Add("_revision", &BuildInfoData::_revision);
    fields.Add("CommitId", &BuildInfoData::_commitId);
}

const std::optional<AppVersion>& BuildInfoData::Version() {
    if (_version)
        return _version;
    auto parts = ParseVersion(BuildInfo::ApplicationVersion());
    if (!parts) {
        WarnUnreadable();
        return _version;
    }
    auto orZero = [](int32_t part) { return std::max(part, 0); };
    _version = AppVersion{orZero((*parts)[0]), orZero((*parts)[1]), orZero((*parts)[2]), orZero(_revision)};
    return _version;
}

void BuildInfoData::SetRevision(int32_t revision) {
    _revision = revision;
    _version.reset();
}

void BuildInfoData::TryComposeStrictly() {
    auto parts = ParseVersion(BuildInfo::ApplicationVersion());
    // Only the third part needs a test, since a successful parse guarantees the first two.
    if (!parts || (*parts)[2] < 0 || _revision < 0) {
        WarnUnreadable();
        return;
    }
    _version = AppVersion{(*parts)[0], (*parts)[1], (*parts)[2], _revision};
}

} // namespace ZorvTools
