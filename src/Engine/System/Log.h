#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// How serious an entry is; warnings and worse also go to standard error.
enum class LogLevel { Info, Warning, Error, Exception };

/// One line of the log, as a sink receives it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Handle of a sink added with `Log::AddSink`; 0 is never a valid one.
using LogSinkId = std::uint64_t;

/// The process-wide log: the run's file, standard error, and any sinks added. Safe to call from any thread.
class Log {
public:
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Logs an exception that was caught and survived; `context` says where (component type, object path, hook).
    static void Exception(const std::exception& error, std::string_view context);

    /// Sends one finished entry to every destination.
    static void Write(LogLevel level, std::string text);

    /// Starts writing this run's log to `path`, replacing the last run's; false (with an error logged) if it cannot.
    static bool OpenFile(const std::filesystem::path& path);

    /// Stops writing the log file; entries still reach standard error and the sinks.
    static void CloseFile();

    /// Adds a receiver of every entry; it is called under the log's lock, so it must not wait on another thread that
    /// logs.
    static LogSinkId AddSink(std::function<void(const LogEntry&)> sink);

    /// Removes a sink; an unknown id is ignored. Once this returns, the sink is not running and will not be called.
    static void RemoveSink(LogSinkId id);

    /// Lower-case name of a level, as written in the file.
    static std::string_view LevelName(LogLevel level);
};

/// Records every entry logged while it is alive, from any thread. Tests fail on `Errors()` that they did not expect.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Declares that errors whose text contains `substring` are part of the test; they leave `Errors()`.
    void Expect(std::string substring);

    /// Everything recorded so far, in order.
    std::vector<LogEntry> Entries() const;

    /// Error and exception entries that no expectation covers.
    std::vector<LogEntry> Errors() const;

    /// Expectations that no error or exception entry has matched yet.
    std::vector<std::string> UnmetExpectations() const;

    /// Number of recorded entries of `level` whose text contains `substring`.
    int Count(LogLevel level, std::string_view substring = {}) const;

    /// Forgets what was recorded, keeping the expectations.
    void Clear();

private:
    struct Recorded;

    std::shared_ptr<Recorded> _recorded;
    LogSinkId _sink = 0;
};
