#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The run's log: entries go to the log file and the capture of tests; warnings and worse to standard error too.
class Log {
public:
    enum class Level { Info, Warning, Error, Exception };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// An exception that escaped a hook, routine or callback; context names where.
    static void Exception(const std::exception& error, std::string_view context);

    static void Write(Level level, std::string text);
};
