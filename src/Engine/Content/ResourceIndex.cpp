/*
 * Walks the content folder once in the constructor, turns each regular file into an entry, sorts
 * the entries and then fills two hash tables from full and short name to positions in the sorted
 * list. Find and Contains consult only those tables. Because the tables hold positions, the list
 * must keep its order once they are filled.
 */
#include "Engine/Content/ResourceIndex.h"

#include <algorithm>

namespace {

ResourceEntry MakeEntry(const std::filesystem::path& root, const std::filesystem::path& path) {
    ResourceEntry entry;
    entry.path = path;
    entry.file = path.lexically_relative(root).generic_string();
    std::string fileName = path.filename().string();
    // Splitting at the first dot gives "Apple.model.json" the short name "Apple" and the extension
    // ".model.json". Without a dot, substr(0, npos) keeps the whole file name.
    size_t dot = fileName.find('.');
    entry.shortName = fileName.substr(0, dot);
    entry.extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
    size_t slash = entry.file.rfind('/');
    entry.name = slash == std::string::npos ? entry.shortName : entry.file.substr(0, slash + 1) + entry.shortName;
    std::string_view top = std::string_view(entry.file).substr(0, entry.file.find('/'));
    // The extension must be exactly ".json": "scenes/Hall.json" is a scene, while
    // "scenes/Hall.model.json" stays Other.
    if (entry.extension == ".json" && top == "scenes" && slash != std::string::npos)
        entry.kind = ResourceKind::Scene;
    else if (entry.extension == ".json" && top == "templates" && slash != std::string::npos)
        entry.kind = ResourceKind::Template;
    return entry;
}

} // namespace

ResourceIndex::ResourceIndex(const std::filesystem::path& root) : _root(root) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end; it.increment(error)) {
        std::string fileName = it->path().filename().string();
        if (fileName.empty() || fileName.front() == '.') {
            // The iterator would still descend into a hidden folder after the continue, so
            // recursion is switched off for it.
            if (it->is_directory(error))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error))
            _entries.push_back(MakeEntry(root, it->path()));
    }
    std::sort(_entries.begin(), _entries.end(), [](const ResourceEntry& a, const ResourceEntry& b) {
        // Files that differ only in extension become neighbours, which Resources::Names needs to
        // drop repeated names.
        return a.name != b.name ? a.name < b.name : a.extension < b.extension;
    });
    for (size_t i = 0; i < _entries.size(); ++i) {
        _byName[_entries[i].name].push_back(i);
        _byShortName[_entries[i].shortName].push_back(i);
    }
}

const ResourceEntry* ResourceIndex::Find(std::string_view name, const std::function<bool(const ResourceEntry&)>& accept,
                                         std::string& reason) const {
    // Short names are tried only when accept took no entry with this full name; an ambiguous full
    // name ends the search.
    for (auto* table : {&_byName, &_byShortName}) {
        auto found = table->find(std::string(name));
        if (found == table->end())
            continue;
        std::vector<const ResourceEntry*> matches;
        for (size_t index : found->second)
            if (accept(_entries[index]))
                matches.push_back(&_entries[index]);
        if (matches.size() == 1)
            return matches.front();
        if (matches.size() > 1) {
            reason = "the name \"" + std::string(name) + "\" is ambiguous: it names";
            for (size_t i = 0; i < matches.size(); ++i)
                reason += (i == 0 ? " " : i + 1 == matches.size() ? " and " : ", ") + matches[i]->file;
            return nullptr;
        }
    }
    // An empty reason beside nullptr means that nothing matched, as opposed to an ambiguous name.
    reason.clear();
    return nullptr;
}

bool ResourceIndex::Contains(std::string_view name) const {
    std::string key(name);
    return _byName.contains(key) || _byShortName.contains(key);
}
