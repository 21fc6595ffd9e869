#pragma once

#include <optional>
#include <string>

namespace Quib::Inspector {

/// Names the file of a data asset type under the project's assets: Path is "Assets/" followed by the given path.
class FilePathAttribute {
public:
    explicit FilePathAttribute(const std::string& path) : _path("Assets/" + path) {}

    const std::string& Path() const { return _path; }
    /// The name to load the asset by: the part after "Resources/" without the 6-character extension (".asset");
    /// none when the path has no such folder or is too short for the extension.
    std::optional<std::string> ResourcePath() const;

private:
    std::string _path;
};

} // namespace Quib::Inspector
