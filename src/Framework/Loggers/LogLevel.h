#pragma once

namespace ZorvTools::Loggers {

/// How serious a message is; lower is more severe.
enum class LogLevel {
    Exception = 0,
    Error = 1,
    Warning = 2,
    Information = 3,
    Debug = 4,
};

} // namespace ZorvTools::Loggers
