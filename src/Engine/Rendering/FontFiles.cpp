/*
 * Finds a font by its bare file name. FindFontFile first tries the known folders directly, which
 * avoids walking directory trees, then searches the user's folders and finally the system roots
 * recursively, returning the first match. File system errors count as not found instead of
 * throwing.
 */
#include "Engine/Rendering/FontFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const KnownFolders[] = {
    "/usr/share/fonts/opentype/dosis", "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype",
    "/usr/share/fonts/truetype",       "/usr/local/share/fonts",
};

const char* const SearchRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::vector<fs::path> UserFolders() {
    std::vector<fs::path> folders;
    // A variable that is set but empty is treated as unset; otherwise the search would start from
    // a relative folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folders.emplace_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    return folders;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> SearchUnder(const fs::path& root, const fs::path& name) {
    std::error_code error;
    if (!fs::is_directory(root, error))
        return std::nullopt;
    // Unreadable folders are skipped; any other error ends the search of this root only.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error))
        if (it->path().filename() == name && IsFile(it->path()))
            return it->path().string();
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindFontFile(std::string_view fileName) {
    fs::path name(fileName);
    // Only bare names are accepted: joining a folder with an absolute path would discard the
    // folder.
    if (fileName.empty() || name.has_parent_path())
        return std::nullopt;
    for (const char* folder : KnownFolders)
        if (fs::path candidate = fs::path(folder) / name; IsFile(candidate))
            return candidate.string();
    std::vector<fs::path> roots = UserFolders();
    roots.insert(roots.end(), std::begin(SearchRoots), std::end(SearchRoots));
    for (const fs::path& root : roots)
        if (auto found = SearchUnder(root, name))
            return found;
    return std::nullopt;
}
