/*
 * Keeps settings in memory and mirrors them in one flat JSON file with a backup beside it.
 * Construction reads the main file, or the backup if the main one is missing or broken, and tries
 * to move broken files aside. Getters and setters then work on memory alone, a real change marking
 * the settings dirty. Flush writes the entries to a temporary file, makes the present main file
 * the backup and renames the temporary one into place. _mainIsGood links loading and saving: only
 * a main file that was read or written successfully may replace the backup.
 */
#include "Engine/System/StoredSettings.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/System/Log.h"

namespace {

using Json = nlohmann::ordered_json;

// Written beside the real file and renamed over it, so a crash leaves either the old file or the new one.
constexpr std::string_view TemporaryName = "stored-settings.json.tmp";
constexpr std::string_view BackupTemporaryName = "stored-settings.bak.tmp";

// Function-local, so it is built on first use, whatever the order in which other statics start.
std::unique_ptr<StoredSettings>& CurrentInstance() {
    static std::unique_ptr<StoredSettings> current;
    return current;
}

std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
    // Saved first, since building the path text and formatting may change errno.
    int error = errno;
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(error));
}

// Missing is kept apart from Failed because an absent file is normal on a first run, while
// ReadSettings treats one that cannot be read as broken.
struct FileText {
    enum class Status { Missing, Read, Failed } status = Status::Missing;
    std::string text; ///< the bytes, when read
    std::string reason; ///< why it failed, when it did
};

FileText ReadWhole(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        return {FileText::Status::Failed, {}, std::strerror(errno)};
    }
    FileText result{FileText::Status::Read, {}, {}};
    struct stat info {};
    // Opening a folder read-only succeeds, so it has to be recognised here to give a clear reason.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {FileText::Status::Failed, {}, "it is a folder"};
    }
    char buffer[16384];
    for (;;) {
        // A signal may interrupt the read, which is then repeated; a length of 0 is the end of the
        // file.
        ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR)
            continue;
        if (length < 0) {
            // Drops the part already read, so a half-read file never passes for a whole one.
            result = {FileText::Status::Failed, {}, std::strerror(errno)};
            break;
        }
        if (length == 0)
            break;
        result.text.append(buffer, static_cast<size_t>(length));
    }
    ::close(fd);
    return result;
}

// One write may take only part of the bytes, so the view shrinks until it is empty: if 4096 of
// 10000 are taken, the next call offers the remaining 5904. Returns the reason on failure and
// nullopt on success.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? std::strerror(errno) : "nothing written";
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return std::nullopt;
}

// Writes `bytes` to `path` and waits until they are on the disk. On failure nothing is left at `path`.
std::optional<std::string> WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return ErrnoText("cannot create", path);
    std::optional<std::string> failure = WriteAll(fd, bytes);
    if (failure)
        failure = fmt::format("cannot write {}: {}", path.string(), *failure);
    else if (::fsync(fd) != 0)
        failure = ErrnoText("cannot sync", path);
    // Some file systems report a write error only on close, so its result counts too, but an
    // earlier failure is the one reported.
    if (::close(fd) != 0 && !failure)
        failure = ErrnoText("cannot close", path);
    if (failure)
        ::unlink(path.c_str());
    return failure;
}

// A rename changes the folder and not the file, so the new name needs a sync of its own to outlast
// a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Some file systems refuse to sync a folder; the rename has happened either way.
    ::fsync(fd);
    ::close(fd);
}

// Replaces the backup with the file now at `main`, which stays in place.
std::optional<std::string> KeepBackup(const std::filesystem::path& folder, const std::filesystem::path& main) {
    // This name must be free before the link is made, because link fails on an existing name, such
    // as one left by an interrupted run.
    std::filesystem::path staged = folder / BackupTemporaryName;
    ::unlink(staged.c_str());
    // A hard link gives the same bytes a second name at no copying cost. Both names then share one
    // file, so the main file must be replaced by rename and never written in place, or the backup
    // would change with it.
    if (::link(main.c_str(), staged.c_str()) != 0) {
        // File systems without hard links get a copy.
        FileText current = ReadWhole(main);
        if (current.status != FileText::Status::Read)
            return fmt::format("cannot read {} to back it up: {}", main.string(), current.reason);
        if (auto failure = WriteDurably(staged, current.text))
            return failure;
    }
    std::filesystem::path backup = folder / StoredSettings::BackupName;
    // Rename swaps the backup in one step, so the old backup stays until the new one is complete.
    if (::rename(staged.c_str(), backup.c_str()) != 0) {
        std::string failure = ErrnoText("cannot replace", backup);
        ::unlink(staged.c_str());
        return failure;
    }
    return std::nullopt;
}

struct MovedAside {
    std::optional<std::filesystem::path> path; ///< where the file went, if it could be moved
    std::string failure; ///< why it stayed, if it did
};

// Puts a broken file out of the way under a name that no later write touches.
MovedAside MoveAside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The struct counts years from 1900 and months from 0, hence the additions.
    std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                                    utc.tm_hour, utc.tm_min, utc.tm_sec);
    constexpr int MostPerSecond = 1000;
    for (int attempt = 1; attempt <= MostPerSecond; ++attempt) {
        // The first try has no suffix, the second adds -2, the third -3.
        std::string suffix = attempt == 1 ? std::string() : fmt::format("-{}", attempt);
        std::filesystem::path aside = folder / fmt::format("stored-settings.broken-{}{}.json", stamp, suffix);
        // A hard link never replaces an existing file, so two broken files in one second keep apart.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return {aside, {}};
        }
        if (errno == EEXIST)
            continue;
        std::error_code exists;
        // Link can fail for reasons other than a taken name, for instance because the path is a
        // folder. Rename below would silently replace an existing file, so the name is checked
        // first.
        if (std::filesystem::exists(aside, exists))
            continue;
        if (::rename(path.c_str(), aside.c_str()) == 0)
            return {aside, {}};
        return {std::nullopt, std::strerror(errno)};
    }
    return {std::nullopt, "too many broken files in one second"};
}

// Reads the one flat object of the file without building a tree, so no nesting depth or size of number can hurt.
// A value that is neither text nor a number drops its key alone; anything else wrong rejects the whole file.
class SettingsReader {
public:
    using Value = std::variant<std::string, std::int64_t, float>;

    // In file order, repeated keys included; they are settled when Load adopts them.
    std::vector<std::pair<std::string, Value>> values;
    std::vector<std::pair<std::string, std::string>> dropped; ///< key, and what it held
    std::string failure;

    bool null() { return Scalar(std::nullopt, "null"); }
    bool boolean(bool) { return Scalar(std::nullopt, "a true or false value"); }
    bool number_integer(std::int64_t value) { return Scalar(Value(value), {}); }

    // The parser reports non-negative integers here and negative ones through number_integer.
    // 9223372036854775807 is the largest that fits; 9223372036854775808 is dropped.
    bool number_unsigned(std::uint64_t value) {
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return Scalar(std::nullopt, "an integer too large for 64 bits");
        return Scalar(Value(static_cast<std::int64_t>(value)), {});
    }

    // A value such as 1e39 is a valid double but lies beyond the float range, so its key is
    // dropped and not stored as infinity.
    bool number_float(double value, const std::string&) {
        float narrowed = static_cast<float>(value);
        if (!std::isfinite(narrowed))
            return Scalar(std::nullopt, "a number too large for a float");
        return Scalar(Value(narrowed), {});
    }

    bool string(std::string& value) { return Scalar(Value(std::move(value)), {}); }
    bool binary(Json::binary_t&) { return Scalar(std::nullopt, "binary data"); }

    bool start_object(std::size_t) {
        if (_depth == 0) {
            _depth = 1;
            return true;
        }
        return Nested("an object");
    }

    bool start_array(std::size_t) {
        if (_depth == 0)
            return Reject("it holds a list, not an object");
        return Nested("a list");
    }

    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Only keys of the outer object are kept. In {"a":{"b":1},"c":2} the start of the inner object
    // drops a at depth 1, b and its 1 are passed over at depth 2, and c is read at depth 1 again.
    bool key(std::string& key) {
        if (_depth == 1)
            _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) { return Reject(error.what()); }

private:
    // Takes every scalar; no value means the kind is not supported. At depth 0 the file is no
    // object and is rejected, and below depth 1 the scalar belongs to a nested value whose key has
    // already been dropped.
    bool Scalar(std::optional<Value> value, std::string_view kind) {
        if (_depth == 0)
            return Reject("it holds a single value, not an object");
        if (_depth > 1)
            return true;
        if (value)
            values.emplace_back(std::move(_key), std::move(*value));
        else
            dropped.emplace_back(std::move(_key), kind);
        return true;
    }

    // Records the key only for the outermost nested value; deeper ones just raise the depth, so
    // that Close can find the way back to 1.
    bool Nested(std::string_view kind) {
        if (_depth == 1)
            dropped.emplace_back(std::move(_key), kind);
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    bool Reject(std::string reason) {
        // Returning false makes the parser stop, and ReadSettings picks the reason up from here.
        failure = std::move(reason);
        return false;
    }

    std::uint64_t _depth = 0;
    std::string _key;
};

struct ParsedFile {
    enum class Status { Missing, Good, Broken } status = Status::Missing;
    SettingsReader reader;
};

// Broken covers unreadable files as well as bad JSON, and an empty file too. The reader may then
// hold values from before the error, so they may be used only when the status is Good.
ParsedFile ReadSettings(const std::filesystem::path& path) {
    ParsedFile parsed;
    FileText file = ReadWhole(path);
    if (file.status == FileText::Status::Missing)
        return parsed;
    if (file.status == FileText::Status::Failed) {
        parsed.status = ParsedFile::Status::Broken;
        parsed.reader.failure = fmt::format("cannot read it: {}", file.reason);
        return parsed;
    }
    bool good = false;
    try {
        good = Json::sax_parse(file.text, &parsed.reader);
    } catch (const std::exception& error) {
        parsed.reader.failure = error.what();
    }
    if (good && parsed.reader.failure.empty()) {
        parsed.status = ParsedFile::Status::Good;
    } else {
        parsed.status = ParsedFile::Status::Broken;
        if (parsed.reader.failure.empty())
            parsed.reader.failure = "it is not a JSON object";
    }
    return parsed;
}

// The shortest text that reads back as the same float, so 0.1f is kept as 0.1 and not as 0.10000000149011612.
double ShortestDouble(float value) {
    // Formatting a float gives its shortest round-trip text; parsing that as a double yields the
    // number to write. If the way back does not give the same float, the plain widened value is
    // used.
    std::string text = fmt::format("{}", value);
    double shortest = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shortest);
    if (error != std::errc() || static_cast<float>(shortest) != value)
        return static_cast<double>(value);
    return shortest;
}

// Dumping with the default handler throws type_error on invalid UTF-8, which makes the library
// itself the judge.
bool IsValidUtf8(std::string_view text) {
    try {
        Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

bool SameValue(const SettingsReader::Value& a, const SettingsReader::Value& b) {
    // An integer 1 and a float 1.0 are different values; this test also ensures that the std::get
    // below finds a float.
    if (a.index() != b.index())
        return false;
    // Comparing bits tells 0.0 from -0.0, which == would call equal, losing the change.
    if (const float* number = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

StoredSettings::StoredSettings(std::filesystem::path folder) : _folder(std::move(folder)) {
    Load();
}

StoredSettings& StoredSettings::Current() {
    if (!CurrentInstance())
        throw std::logic_error("no stored settings are installed for this run");
    return *CurrentInstance();
}

bool StoredSettings::HasCurrent() {
    return CurrentInstance() != nullptr;
}

// Destroys the settings installed before, so references from Current end here, and this call does
// not flush them. Null leaves none installed.
void StoredSettings::SetCurrent(std::unique_ptr<StoredSettings> settings) {
    CurrentInstance() = std::move(settings);
}

void StoredSettings::Load() {
    std::filesystem::path mainPath = _folder / FileName;
    std::filesystem::path backupPath = _folder / BackupName;

    auto reportDropped = [](const std::filesystem::path& path, const SettingsReader& reader) {
        for (const auto& [key, kind] : reader.dropped)
            Log::Error("stored settings {}: key \"{}\" holds {}, not text or a number; it is dropped", path.string(),
                       key, kind);
    };
    // For a repeated key the first sets the place and the last the value: {"a":1,"b":2,"a":3}
    // gives a = 3, still ahead of b.
    auto adopt = [this](SettingsReader& reader) {
        for (auto& [key, value] : reader.values) {
            auto [entry, added] = _entries.try_emplace(std::move(key), Entry{{}, _nextOrder});
            if (added)
                ++_nextOrder;
            entry->second.value = std::move(value);
        }
    };
    auto moveAside = [this](const std::filesystem::path& path, const std::string& reason) {
        MovedAside moved = MoveAside(_folder, path);
        if (moved.path)
            Log::Error("stored settings {} are unreadable ({}); the file was moved to {}", path.string(), reason,
                       moved.path->string());
        else
            Log::Error("stored settings {} are unreadable ({}), and could not be moved aside: {}", path.string(),
                       reason, moved.failure);
    };

    ParsedFile main = ReadSettings(mainPath);
    if (main.status == ParsedFile::Status::Good) {
        reportDropped(mainPath, main.reader);
        adopt(main.reader);
        // Allows the next write to turn this file into the backup.
        _mainIsGood = true;
        return;
    }
    // _mainIsGood stays false from here on, so even a broken file that could not be moved will not
    // overwrite the backup.
    if (main.status == ParsedFile::Status::Broken)
        moveAside(mainPath, main.reader.failure);

    ParsedFile backup = ReadSettings(backupPath);
    if (backup.status == ParsedFile::Status::Good) {
        reportDropped(backupPath, backup.reader);
        adopt(backup.reader);
        // Rewrite the main file from the backup at the next flush.
        _isDirty = true;
        Log::Warning("stored settings were restored from the backup {}", backupPath.string());
        return;
    }
    if (backup.status == ParsedFile::Status::Broken)
        moveAside(backupPath, backup.reader.failure);
    // If both files are simply missing, nothing is logged: that is a fresh start.
    if (main.status == ParsedFile::Status::Broken)
        Log::Warning("no usable backup of the stored settings; starting with none");
}

// The pointer refers to the stored value itself and must not outlive its entry.
const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second.value;
}

bool StoredSettings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// A value of another type yields the fallback, just as a missing key does; nothing is converted.
std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

std::int64_t StoredSettings::GetInt(std::string_view key, std::int64_t fallback) const {
    const Value* value = Find(key);
    const std::int64_t* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    return number ? *number : fallback;
}

// A whole number without a decimal point in the file, such as 1, is loaded as an integer, so this
// returns the fallback for it.
float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

// Refused text leaves any earlier value in place.
void StoredSettings::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        Log::Error("stored setting \"{}\" refused: its text is not valid UTF-8", key);
        return;
    }
    Set(key, std::string(value));
}

void StoredSettings::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // JSON has no form for infinity or NaN, so they are turned away before they reach the entries.
    if (!std::isfinite(value)) {
        Log::Error("stored setting \"{}\" refused: {} is not a finite number", key, value);
        return;
    }
    Set(key, value);
}

// Setting an equal value leaves the settings clean, so calling this every frame causes no writes.
// A changed key keeps its place in the file; one deleted and set again moves to the end.
void StoredSettings::Set(std::string_view key, Value value) {
    auto found = _entries.find(key);
    if (found == _entries.end()) {
        _entries.emplace(std::string(key), Entry{std::move(value), _nextOrder++});
        _isDirty = true;
    } else if (!SameValue(found->second.value, value)) {
        found->second.value = std::move(value);
        _isDirty = true;
    }
}

void StoredSettings::DeleteKey(std::string_view key) {
    auto found = _entries.find(key);
    if (found == _entries.end())
        return;
    _entries.erase(found);
    _isDirty = true;
}

void StoredSettings::DeleteAll() {
    if (_entries.empty())
        return;
    _entries.clear();
    _isDirty = true;
}

// Sorts by the order in which keys first appeared, which ordered_json then keeps in the output. A
// float stays a float on reloading, as 2.0 is written with its decimal point.
std::string StoredSettings::Serialise() const {
    std::vector<const Entries::value_type*> ordered;
    ordered.reserve(_entries.size());
    for (const auto& entry : _entries)
        ordered.push_back(&entry);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });

    Json object = Json::object();
    for (const auto* entry : ordered) {
        const Value& value = entry->second.value;
        if (const std::string* text = std::get_if<std::string>(&value))
            object[entry->first] = *text;
        else if (const std::int64_t* integer = std::get_if<std::int64_t>(&value))
            object[entry->first] = *integer;
        else
            object[entry->first] = ShortestDouble(std::get<float>(value));
    }
    // One line without indentation. The replace handler keeps an invalid key from throwing here;
    // text values were checked by SetString or by the parser.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The order matters: the new text is safely on disk before the backup is touched, and the main
// file is replaced last. A failure at any step leaves the main file as it was and returns the
// reason.
std::optional<std::string> StoredSettings::Write(const std::string& text) {
    std::filesystem::path mainPath = _folder / FileName;
    std::filesystem::path staged = _folder / TemporaryName;
    if (auto failure = WriteDurably(staged, text))
        return failure;
    std::error_code error;
    // The file may have been removed since it was loaded, in which case there is nothing to back
    // up.
    if (_mainIsGood && std::filesystem::is_regular_file(mainPath, error)) {
        if (auto failure = KeepBackup(_folder, mainPath)) {
            ::unlink(staged.c_str());
            return failure;
        }
    }
    // Replaces only the name, so the backup linked to the old file keeps the old bytes.
    if (::rename(staged.c_str(), mainPath.c_str()) != 0) {
        std::string failure = ErrnoText("cannot replace", mainPath);
        ::unlink(staged.c_str());
        return failure;
    }
    SyncFolder(_folder);
    _mainIsGood = true;
    return std::nullopt;
}

// True means nothing is left unsaved. On failure the settings stay dirty, so the next call tries
// again with whatever the entries hold by then.
bool StoredSettings::Flush() {
    if (!_isDirty)
        return true;
    if (auto failure = Write(Serialise())) {
        // Only the first failure in a row is logged, or retrying every frame would flood the log.
        if (!_writeFailing)
            Log::Error("stored settings were not saved ({}); the old file is kept and the write will be retried",
                       *failure);
        _writeFailing = true;
        return false;
    }
    if (_writeFailing)
        Log::Info("stored settings are being saved again in {}", _folder.string());
    _writeFailing = false;
    _isDirty = false;
    return true;
}
