#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

/// The player's small key-value store, kept in `stored-settings.json` in the data folder. Keys hold text, a 64-bit
/// integer or a float, and the kinds stay distinct: reading a key as another kind gives the fallback.
/// The engine writes it after a frame that changed it, on pause and at exit; the game only reads and sets.
/// Used from the game thread only.
class StoredSettings {
public:
    static constexpr std::string_view FileName = "stored-settings.json";
    static constexpr std::string_view BackupName = "stored-settings.bak";

    /// Loads the settings kept in `folder`. A broken file is moved aside as `stored-settings.broken-<time>.json`
    /// and the backup is used instead; problems are logged, never thrown.
    explicit StoredSettings(std::filesystem::path folder);

    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    /// The instance the engine installed for this run; throws `std::logic_error` if there is none.
    static StoredSettings& Current();

    /// Whether the engine has installed an instance.
    static bool HasCurrent();

    /// Installs the run's instance, or clears it with null; called by the engine when the world is made and reset.
    static void SetCurrent(std::unique_ptr<StoredSettings> settings);

    /// Whether the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    /// The key's text, or `fallback` when it is absent or holds a number.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The key's integer, or `fallback` when it is absent or holds text or a float.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    /// The key's float, or `fallback` when it is absent or holds text or an integer.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    /// Replaces the key's value whatever its kind; text that is not valid UTF-8 is refused with a logged error.
    void SetString(std::string_view key, std::string_view value);
    /// Replaces the key's value whatever its kind; every 64-bit value survives the file exactly.
    void SetInt(std::string_view key, std::int64_t value);
    /// Replaces the key's value whatever its kind; a NaN or infinity is refused with a logged error.
    void SetFloat(std::string_view key, float value);

    /// Removes one key; an absent key is ignored.
    void DeleteKey(std::string_view key);
    /// Removes every key; the emptied file is written like any other change.
    void DeleteAll();

    /// Whether something changed since the last successful write.
    bool IsDirty() const { return _isDirty; }

    /// Writes the file if anything changed. Returns false if the write failed: the old file is left as it was, the
    /// failure is logged once until a write succeeds again, and the next call tries again.
    bool Flush();

    /// The folder the file lives in.
    const std::filesystem::path& Folder() const { return _folder; }

private:
    using Value = std::variant<std::string, std::int64_t, float>;

    struct Entry {
        Value value;
        std::uint64_t order = 0; ///< insertion rank, so the file keeps the order in which keys first appeared
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void Load();
    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    std::string Serialise() const;
    std::optional<std::string> Write(const std::string& text); ///< the reason it failed, if it did

    std::filesystem::path _folder;
    Entries _entries;
    std::uint64_t _nextOrder = 0;
    bool _isDirty = false;
    bool _mainIsGood = false; ///< the file on disk is one that loaded cleanly or that this instance wrote
    bool _writeFailing = false; ///< a failure has been logged and no write has succeeded since
};
