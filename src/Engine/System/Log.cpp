/*
 * Formats entries and hands them to an optional file, to standard error for anything above Info,
 * and to the registered sinks, all under one mutex, so lines from different threads do not mix. A
 * thread-local flag marks a thread that is already inside a write; what it logs there goes to
 * standard error alone. LogCapture is built on the same path: its constructor registers a sink
 * that copies entries into a shared record with a mutex of its own, and its queries work on that
 * record whenever they are asked.
 */
#include "Engine/System/Log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <cxxabi.h>
#include <mutex>
#include <typeinfo>

namespace {

struct LogState {
    // Guards the three fields below and stays held while the sinks run.
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::vector<std::pair<LogSinkId, std::function<void(const LogEntry&)>>> sinks;
    // Only grows, so the id of a removed sink is not handed out again.
    LogSinkId nextSink = 1;
};

LogState& State() {
    // Never destroyed: objects torn down at exit may still log.
    static LogState* state = new LogState;
    return *state;
}

// Set while this thread is inside a sink, so a sink that logs cannot recurse into the lock.
thread_local bool insideWrite = false;

std::string TimeOfDay() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the second: 1234567 ms gives 567.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    // Fills the caller's struct, whereas localtime shares one buffer between threads.
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, millis);
}

std::string TypeName(const std::exception& error) {
    // Through a reference typeid gives the dynamic type, so a std::runtime_error caught as
    // std::exception is still named as such.
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangler allocates with malloc, so the result must go to free and not to delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

// Logging never throws: a destination that fails is passed over.
void WriteToStderr(const LogEntry& entry) {
    std::string line = fmt::format("{}: {}\n", Log::LevelName(entry.level), entry.text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void WriteToFile(std::FILE* file, const LogEntry& entry) {
    std::string line = fmt::format("{} {}: {}\n", TimeOfDay(), Log::LevelName(entry.level), entry.text);
    std::fwrite(line.data(), 1, line.size(), file);
    // Flushed per entry, so the lines before a crash have already left the process.
    std::fflush(file);
}

struct InsideWrite {
    InsideWrite() { insideWrite = true; }
    ~InsideWrite() { insideWrite = false; }
};

} // namespace

void Log::Exception(const std::exception& error, std::string_view context) {
    Write(LogLevel::Exception, fmt::format("{}: {}: {}", context, TypeName(error), error.what()));
}

void Log::Write(LogLevel level, std::string text) {
    LogEntry entry{level, std::move(text)};
    // Tested before the lock is taken, as std::mutex cannot be locked twice by one thread.
    if (insideWrite) {
        WriteToStderr(entry);
        return;
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Cleared by the destructor however this function is left; were it to stay set, later entries
    // of this thread would miss the file and the sinks.
    InsideWrite guard;
    if (state.file)
        WriteToFile(state.file, entry);
    if (level != LogLevel::Info)
        WriteToStderr(entry);
    for (auto& [id, sink] : state.sinks) {
        // Each sink has its own try, so one that throws does not keep the entry from those after
        // it.
        try {
            sink(entry);
        } catch (const std::exception& error) {
            WriteToStderr({LogLevel::Error, fmt::format("log sink {} failed: {}", id, error.what())});
        } catch (...) {
            WriteToStderr({LogLevel::Error, fmt::format("log sink {} failed", id)});
        }
    }
}

bool Log::OpenFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    // Handled before the lock is taken, because Error locks the same mutex. A log file that was
    // already open stays in use.
    if (!file) {
        Error("cannot open the log file {}: {}", path.string(), std::strerror(errno));
        return false;
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file)
        std::fclose(state.file);
    state.file = file;
    return true;
}

void Log::CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file)
        std::fclose(state.file);
    state.file = nullptr;
}

LogSinkId Log::AddSink(std::function<void(const LogEntry&)> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    LogSinkId id = state.nextSink++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(LogSinkId id) {
    LogState& state = State();
    // Waits for a write in progress on another thread. A sink must not call this, since its own
    // thread already holds the lock.
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& sink) { return sink.first == id; });
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "unknown";
}

struct LogCapture::Recorded {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    std::vector<std::string> expected;

    // Plain substring search, so an empty expectation covers every entry.
    bool IsExpected(const LogEntry& entry) const {
        return std::any_of(expected.begin(), expected.end(), [&](const std::string& substring) {
            return entry.text.find(substring) != std::string::npos;
        });
    }
};

namespace {

bool IsError(const LogEntry& entry) {
    return entry.level == LogLevel::Error || entry.level == LogLevel::Exception;
}

} // namespace

LogCapture::LogCapture() : _recorded(std::make_shared<Recorded>()) {
    // The sink shares ownership of the record and does not refer to the LogCapture itself.
    _sink = Log::AddSink([recorded = _recorded](const LogEntry& entry) {
        std::lock_guard lock(recorded->mutex);
        recorded->entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sink);
}

// Expectations are applied when the queries run, so one may be declared after its error was
// logged.
void LogCapture::Expect(std::string substring) {
    std::lock_guard lock(_recorded->mutex);
    _recorded->expected.push_back(std::move(substring));
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_recorded->mutex);
    return _recorded->entries;
}

std::vector<LogEntry> LogCapture::Errors() const {
    std::lock_guard lock(_recorded->mutex);
    std::vector<LogEntry> errors;
    for (const LogEntry& entry : _recorded->entries)
        if (IsError(entry) && !_recorded->IsExpected(entry))
            errors.push_back(entry);
    return errors;
}

std::vector<std::string> LogCapture::UnmetExpectations() const {
    std::lock_guard lock(_recorded->mutex);
    std::vector<std::string> unmet;
    for (const std::string& substring : _recorded->expected) {
        // Only errors and exceptions can meet an expectation, and one entry may meet several.
        bool met = std::any_of(_recorded->entries.begin(), _recorded->entries.end(), [&](const LogEntry& entry) {
            return IsError(entry) && entry.text.find(substring) != std::string::npos;
        });
        if (!met)
            unmet.push_back(substring);
    }
    return unmet;
}

// The level must match exactly: an Exception entry is not counted under Error. The empty default
// substring counts every entry of the level.
int LogCapture::Count(LogLevel level, std::string_view substring) const {
    std::lock_guard lock(_recorded->mutex);
    return static_cast<int>(
        std::count_if(_recorded->entries.begin(), _recorded->entries.end(), [&](const LogEntry& entry) {
            return entry.level == level && entry.text.find(substring) != std::string::npos;
        }));
}

// Expectations met by the forgotten entries count as unmet again.
void LogCapture::Clear() {
    std::lock_guard lock(_recorded->mutex);
    _recorded->entries.clear();
}
