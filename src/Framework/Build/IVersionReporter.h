#pragma once

#include <string>

namespace ZorvTools {

/// Names a part of the program and its version, for the developer console's system page.
class IVersionReporter {
public:
    virtual ~IVersionReporter() = default;
    virtual std::string Title() const = 0;
    virtual std::string Version() const = 0;
};

} // namespace ZorvTools
