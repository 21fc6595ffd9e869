/*
 * Turns reports into JSON lines and appends them to a file kept near a size limit. Write builds
 * the line, shows it to the observer, then rotates, opens and appends as needed. Event names and
 * text arguments both pass through Quoted, which relies on SequenceLength to find broken bytes.
 * Write, Open and Rotate share the file handle and the byte count; a null handle means that the
 * next Write has to open the file again, which is how logging resumes after a failure.
 */
#include "Platform/Publisher/AnalyticsLog.h"

#include "Engine/System/Log.h"

#include <system_error>

namespace {

/// The length of the UTF-8 sequence starting at text[i], or 0 when it is not a valid one.
size_t SequenceLength(std::string_view text, size_t i) {
    // Positions past the end read as 0, which is no continuation byte, so a sequence cut short by
    // the end of the text is refused without a separate bounds check.
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0u; };
    const auto follows = [&](size_t at) { return (byte(at) & 0xC0u) == 0x80u; };
    unsigned lead = byte(i);
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII characters, so two-byte leads start
    // at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        unsigned second = byte(i + 1);
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one from 0xA0
        // up would encode a UTF-16 surrogate.
        bool fits =
            (lead == 0xE0 && second >= 0xA0) || (lead == 0xED && second < 0xA0) || (lead != 0xE0 && lead != 0xED);
        return fits && follows(i + 1) && follows(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        unsigned second = byte(i + 1);
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one from 0x90 up would
        // go beyond U+10FFFF.
        bool fits =
            (lead == 0xF0 && second >= 0x90) || (lead == 0xF4 && second < 0x90) || (lead != 0xF0 && lead != 0xF4);
        return fits && follows(i + 1) && follows(i + 2) && follows(i + 3) ? 4 : 0;
    }
    return 0;
}

std::string Quoted(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string json = "\"";
    for (size_t i = 0; i < text.size();) {
        size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Only one byte is skipped, so valid text right after a broken byte survives. The
            // cut-off pair 0xE2 0x82 at the end of a text gives two replacement characters.
            json += "\\ufffd";
            ++i;
            continue;
        }
        if (length > 1) {
            json.append(text.substr(i, length));
            i += length;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i++]);
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                json += "\\u00";
                json += Hex[c >> 4];
                json += Hex[c & 0xF];
            } else {
                json += char(c);
            }
        }
    }
    json += '"';
    return json;
}

} // namespace

AnalyticsArg::AnalyticsArg(std::string_view text) : _json(Quoted(text)) {}

AnalyticsLog::AnalyticsLog(std::filesystem::path folder, std::uintmax_t limit)
    : _folder(std::move(folder)), _limit(limit) {}

AnalyticsLog::~AnalyticsLog() {
    if (_file)
        std::fclose(_file);
}

std::string AnalyticsLog::Line(std::string_view event, std::initializer_list<AnalyticsArg> args) {
    std::string line = "{\"event\": " + Quoted(event) + ", \"args\": [";
    bool first = true;
    for (const AnalyticsArg& arg : args) {
        if (!first)
            line += ", ";
        line += arg.Json();
        first = false;
    }
    line += "]}";
    return line;
}

void AnalyticsLog::Write(std::string_view event, std::initializer_list<AnalyticsArg> args) {
    if (_folder.empty() && !_observer)
        return;
    std::string line = Line(event, args) + "\n";
    // The view points into the local line, so an observer that wants the text later has to copy
    // it.
    if (_observer)
        _observer(event, std::string_view(line).substr(0, line.size() - 1));
    if (_folder.empty())
        return;
    // A line longer than the limit still goes into an empty file, since rotating would not help
    // it. With a limit of 100 and 90 bytes written, a line of 20 rotates first because 110 exceeds
    // 100.
    if (_size > 0 && _size + line.size() > _limit)
        Rotate();
    if (!_file && !Open())
        return;
    bool written = std::fwrite(line.data(), 1, line.size(), _file) == line.size() && std::fflush(_file) == 0;
    if (!written) {
        if (!_hasFailed)
            Log::Error("cannot write {}; analytics lines are lost until it can be written", FileName);
        _hasFailed = true;
        // Closing here makes the next Write go through Open, which tries the file afresh and
        // measures its size again.
        std::fclose(_file);
        _file = nullptr;
        return;
    }
    _hasFailed = false;
    _size += line.size();
}

bool AnalyticsLog::Open() {
    std::filesystem::path path = _folder / FileName;
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file left at or over the limit by an earlier run is moved aside before the first append;
    // Write cannot see this, as its count is still 0 then.
    if (!error && size > 0 && size >= _limit)
        Rotate();
    _file = std::fopen(path.c_str(), "ab");
    if (!_file) {
        if (!_hasFailed)
            Log::Error("cannot open {}; analytics lines are lost until it can be written", path.string());
        _hasFailed = true;
        return false;
    }
    // Measured again after opening, because Rotate may just have moved the old file away.
    size = std::filesystem::file_size(path, error);
    _size = error ? 0 : size;
    return true;
}

void AnalyticsLog::Rotate() {
    // The handle is closed before the rename; otherwise later lines would follow the renamed file.
    if (_file) {
        std::fclose(_file);
        _file = nullptr;
    }
    std::error_code error;
    std::filesystem::rename(_folder / FileName, _folder / OlderFileName, error);
    if (error) {
        // Renaming failed: start the file over rather than let it grow without bound.
        std::filesystem::resize_file(_folder / FileName, 0, error);
    }
    _size = 0;
    if (!_hasWarnedOfSize)
        Log::Warning("{} reached {} bytes; older lines are now in {}", FileName, _limit, OlderFileName);
    _hasWarnedOfSize = true;
}
