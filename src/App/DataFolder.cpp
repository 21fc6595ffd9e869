/*
 * Chooses the folder for the player's files and makes it ready for use. Choosing touches no files
 * and reports failure as an empty path, which PrepareDataFolder turns into a message, so the two
 * are meant to be called in that order.
 */
#include "App/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <fmt/std.h>
#include <unistd.h>

std::filesystem::path ResolveDataFolder(const std::optional<std::filesystem::path>& asked) {
    if (asked)
        return *asked;
    // A relative XDG_DATA_HOME is invalid and is ignored, as the freedesktop base directory rules require.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "quillory";
    // An empty HOME is treated like a missing one; otherwise the result would be a path relative
    // to the current folder.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quillory";
    return {};
}

std::optional<std::string> PrepareDataFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return "no folder for the player's files: set HOME or XDG_DATA_HOME, or give --data-dir";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return fmt::format("cannot create the data folder {}: {}", folder, error.message());
    if (!std::filesystem::is_directory(folder, error))
        return fmt::format("the data folder {} is not a folder", folder);
    // Creating files in a folder takes search permission as well as write permission.
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fmt::format("cannot write in the data folder {}: {}", folder, std::generic_category().message(errno));
    return std::nullopt;
}
