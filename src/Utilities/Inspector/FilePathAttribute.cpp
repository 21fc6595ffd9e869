/*
 * Derives a load name from the stored path: "Assets/Resources/Shop/Main.asset" gives "Shop/Main".
 */
#include "Utilities/Inspector/FilePathAttribute.h"

#include <string_view>

namespace Quib::Inspector {

std::optional<std::string> FilePathAttribute::ResourcePath() const {
    constexpr std::string_view folder = "Resources";
    constexpr size_t extensionLength = 6;
    const std::string_view path = _path;
    for (size_t at = path.find(folder); at != std::string_view::npos; at = path.find(folder, at + 1)) {
        const size_t start = at + folder.size() + 1;
        // The size check comes first because the path may end right after the folder name. A name
        // such as "ResourcesOld" has no separator there, so the search goes on.
        if (start > path.size() || (path[start - 1] != '/' && path[start - 1] != '\\'))
            continue;
        if (path.size() - start < extensionLength)
            return std::nullopt;
        return std::string(path.substr(start, path.size() - start - extensionLength));
    }
    return std::nullopt;
}

} // namespace Quib::Inspector
