#pragma once

#include "Utilities/Version.h"

#include <string_view>

namespace Quib::Extensions {

/// The version major.minor[.build[.revision]] in the text; throws FormatError for any other form.
inline Version ToVersion(std::string_view str) {
    return Version::Parse(str);
}

} // namespace Quib::Extensions
