#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Quib {

/// A version number major.minor[.build[.revision]]. Absent parts are -1 and come before every present one, so 1.2
/// is below 1.2.0.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    /// Throws FormatError for text of any other form; each part is a number 0..2147483647.
    static Version Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace Quib
