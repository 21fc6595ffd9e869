#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

/// One argument of an analytics line, encoded as JSON when it is made. Text that is not valid UTF-8 is kept with
/// the broken bytes replaced, so a line is always valid JSON.
class AnalyticsArg {
public:
    AnalyticsArg(std::string_view text);
    AnalyticsArg(const char* text) : AnalyticsArg(std::string_view(text)) {}
    AnalyticsArg(const std::string& text) : AnalyticsArg(std::string_view(text)) {}
    AnalyticsArg(bool value) : _json(value ? "true" : "false") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsArg(T value) : _json(std::to_string(value)) {}

    const std::string& Json() const { return _json; }

private:
    std::string _json;
};

/// `analytics.jsonl` in the player's folder: one line per report, `{"event": "soft_income", "args": [300, 100,
/// "result"]}`, appended and flushed at once. When the file reaches its limit it is renamed to `analytics.1.jsonl`,
/// replacing the one before, and a new file begins; this is logged once per run. A failed write is logged once.
class AnalyticsLog {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view OlderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t DefaultLimit = 4 * 1024 * 1024;

    /// Appends to the file in folder; an empty folder writes nothing. limit is in bytes.
    explicit AnalyticsLog(std::filesystem::path folder, std::uintmax_t limit = DefaultLimit);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void Write(std::string_view event, std::initializer_list<AnalyticsArg> args = {});
    /// Called with each report's event name and line as it is written, file or not: for tools that watch the game.
    void SetObserver(std::function<void(std::string_view event, std::string_view line)> observer) {
        _observer = std::move(observer);
    }

    /// The line that Write gives for these arguments, without its newline.
    static std::string Line(std::string_view event, std::initializer_list<AnalyticsArg> args);

private:
    bool Open();
    void Rotate();

    std::function<void(std::string_view, std::string_view)> _observer;
    std::filesystem::path _folder;
    std::uintmax_t _limit;
    std::uintmax_t _size = 0; ///< bytes in the current file
    std::FILE* _file = nullptr;
    bool _hasWarnedOfSize = false;
    bool _hasFailed = false; ///< a failure was logged; quiet until a write succeeds
};
