/*
 * Converts version numbers between text and their two to four parts. Parse collects the numbers
 * between dots and checks their count at the end, while ToString leaves out absent parts, which
 * are marked by negative values.
 */
#include "Utilities/Version.h"

#include "Engine/Math/FormatError.h"
#include "Engine/Math/Numbers.h"

#include <optional>
#include <vector>

namespace Quib {

namespace {
[[noreturn]] void Reject(std::string_view text) {
    throw FormatError("\"" + std::string(text) + "\" is not a version of the form major.minor[.build[.revision]]");
}
} // namespace

Version Version::Parse(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // A minus sign is refused up front because negative numbers mark absent parts. Empty parts
        // fail too, so "1..2" and "1." are rejected.
        const std::optional<int> number = part.empty() || part[0] == '-' ? std::nullopt : ParseInt(part);
        if (!number)
            Reject(text);
        parts.push_back(*number);
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        Reject(text);
    // For "1.2.3" Build becomes 3 and Revision keeps its -1.
    Version version{parts[0], parts[1]};
    if (parts.size() > 2)
        version.Build = parts[2];
    if (parts.size() > 3)
        version.Revision = parts[3];
    return version;
}

std::string Version::ToString() const {
    std::string text = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0)
        text += "." + std::to_string(Build);
    // A revision without a build is left out; printed alone, it would be read back as the build.
    if (Build >= 0 && Revision >= 0)
        text += "." + std::to_string(Revision);
    return text;
}

} // namespace Quib
