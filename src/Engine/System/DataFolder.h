#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// Why the player's folder cannot be used; the text names the folder and is fit to show the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's folder, created, checked writable and locked against a second copy of the game for as long as this
/// lives. A folder that exists but cannot be written (full, or read-only) still opens: the game plays on with what
/// it holds, and every save fails, is logged and leaves the old files as they were.
class DataFolder {
public:
    /// Name of the lock file inside the folder.
    static constexpr std::string_view LockFileName = ".lock";

    /// Resolves (see `Resolve`), creates, checks and locks the folder; throws `DataFolderError` when it cannot be
    /// made, is no folder or another copy holds it.
    static DataFolder Open(const std::optional<std::filesystem::path>& dataDir = std::nullopt);

    /// `dataDir` if given, else `$XDG_DATA_HOME/quillory`, else `$HOME/.local/share/quillory`, made absolute;
    /// relative or empty variables are ignored. Throws `DataFolderError` when none applies.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& dataDir);

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute path of the folder.
    const std::filesystem::path& Path() const { return _path; }

    /// Path of a file directly inside the folder; `name` is one of the game's own fixed names.
    std::filesystem::path File(std::string_view name) const { return _path / name; }

    /// Why nothing could be written in the folder when it was opened, naming it; empty when it could.
    const std::optional<std::string>& WriteFailure() const { return _writeFailure; }

private:
    DataFolder(std::filesystem::path path, int lockFd, std::optional<std::string> writeFailure)
        : _path(std::move(path)), _lockFd(lockFd), _writeFailure(std::move(writeFailure)) {}

    std::filesystem::path _path;
    int _lockFd = -1; ///< open descriptor of the lock file holding the lock; -1 once moved from, or with no lock file
    std::optional<std::string> _writeFailure;
};
