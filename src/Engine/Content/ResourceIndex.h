#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// What a content file is, from where it lies: scenes/**.json, templates/**.json, or anything else (settings
/// assets, model and sound recipes, pictures, texts), which a loader for its extension may turn into an asset.
enum class ResourceKind { Scene, Template, Other };

/// One file of the content folder.
struct ResourceEntry {
    std::string name; ///< path under the content folder without the extension: "templates/items/Apple"
    std::string shortName; ///< the last part of the name: "Apple"
    std::string extension; ///< everything from the first dot of the file name: ".json", ".model.json"
    std::string file; ///< path under the content folder, for messages
    std::filesystem::path path;
    ResourceKind kind = ResourceKind::Other;
};

/// Every file of the content folder by name, listed once. Lookups never touch the file system, so a name that
/// is not in the index (such as "../x" or "/etc/passwd") is simply not found.
class ResourceIndex {
public:
    ResourceIndex() = default;
    /// Lists every file under root, skipping hidden files and folders.
    explicit ResourceIndex(const std::filesystem::path& root);

    const std::filesystem::path& Root() const { return _root; }
    /// Every entry, ordered by name and then extension.
    const std::vector<ResourceEntry>& Entries() const { return _entries; }

    /// The one entry that accept takes with this full name or, failing that, this short name. Gives nullptr and
    /// the reason when there is none or more than one.
    const ResourceEntry* Find(std::string_view name, const std::function<bool(const ResourceEntry&)>& accept,
                              std::string& reason) const;
    /// Whether any file has this full or short name.
    bool Contains(std::string_view name) const;

private:
    std::filesystem::path _root;
    std::vector<ResourceEntry> _entries;
    std::unordered_map<std::string, std::vector<size_t>> _byName, _byShortName;
};
