#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The path of an installed font file such as "Dosis-ExtraBold.otf": first in the folders where Debian's font
/// packages put ours, then anywhere under the system's and the user's font folders.
std::optional<std::string> FindFontFile(std::string_view fileName);
