#pragma once

#include "Framework/Loggers/LogLevel.h"

#include <string_view>

namespace ZorvTools::Loggers {

/// Where a framework service configured with a logger sends its messages.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(LogLevel level, std::string_view message) = 0;
};

} // namespace ZorvTools::Loggers
