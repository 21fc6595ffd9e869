/*
 * Finds the game's data folder, creates it if needed and holds an exclusive lock on it for as long
 * as the DataFolder object lives. Open resolves the path, creates the folder, tests it with a real
 * write and then takes the lock. A failed write test doesn't stop the opening: its reason is kept
 * in the object, and it lets Lock go on without a lock file. Other failures end in a
 * DataFolderError. The lock lives in the open descriptor, so ownership moves with _lockFd, where
 * -1 means that nothing is held.
 */
#include "Engine/System/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

namespace {

constexpr std::string_view GameFolderName = "quillory";

// An unset, empty or relative value counts as absent, so Resolve goes on to its next choice.
std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

std::optional<std::string> WhyNotWritable(const std::filesystem::path& folder) {
    std::string probe = (folder / ".write-check-XXXXXX").string();
    // mkstemp replaces the X's in probe itself, so probe then holds the real name that unlink
    // needs.
    int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return fmt::format("the data folder {} is not writable: {}", folder.string(), ErrnoText());
    bool written = ::write(fd, "q", 1) == 1;
    // Taken before close and unlink, which may overwrite errno.
    std::string reason = written ? std::string() : ErrnoText();
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written)
        return fmt::format("the data folder {} is not writable: {}", folder.string(), reason);
    return std::nullopt;
}

// A file holding "4312\n" gives " (process 4312)"; an empty or unreadable one gives an empty
// string, and the refusal then ends at the folder name.
std::string LockHolder(int fd) {
    char buffer[32] = {};
    ssize_t length = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (length <= 0)
        return {};
    std::string pid(buffer, static_cast<size_t>(length));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid.empty() ? std::string() : fmt::format(" (process {})", pid);
}

// In a folder that cannot be written the lock file of an earlier run is locked as it is; without one there is
// nothing to lock, and -1 is returned: no copy can save there anyway.
int Lock(const std::filesystem::path& folder, bool writable) {
    std::filesystem::path lockPath = folder / DataFolder::LockFileName;
    // Opened without O_TRUNC, because until flock succeeds the content may be the number of the
    // running holder, which LockHolder reads.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && !writable) {
        fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            return -1;
    }
    if (fd < 0)
        throw DataFolderError(fmt::format("cannot create the lock file {}: {}", lockPath.string(), ErrnoText()));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since building the message and reading the holder can change errno.
        int error = errno;
        std::string message =
            error == EWOULDBLOCK
                ? fmt::format("another copy of the game is already using the data folder {}{}", folder.string(),
                              LockHolder(fd))
                : fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error));
        ::close(fd);
        throw DataFolderError(message);
    }
    // The process number only makes a refusal clearer; the lock is held whether or not it is written.
    std::string pid = fmt::format("{}\n", ::getpid());
    // Truncating first keeps digits of a longer old number out: "98\n" written over "12345\n"
    // would leave "98\n45\n".
    [[maybe_unused]] bool noted =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    return fd;
}

} // namespace

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& dataDir) {
    std::error_code error;
    // An empty path is treated like none given.
    if (dataDir && !dataDir->empty()) {
        std::filesystem::path absolute = std::filesystem::absolute(*dataDir, error);
        if (error)
            throw DataFolderError(
                fmt::format("cannot resolve the data folder {}: {}", dataDir->string(), error.message()));
        // Normalizing works on the text alone: "/a/../b" becomes "/b" without looking at links on
        // disk.
        return absolute.lexically_normal();
    }
    if (auto dataHome = AbsoluteVariable("XDG_DATA_HOME"))
        return (*dataHome / GameFolderName).lexically_normal();
    if (auto home = AbsoluteVariable("HOME"))
        return (*home / ".local" / "share" / GameFolderName).lexically_normal();
    throw DataFolderError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

DataFolder DataFolder::Open(const std::optional<std::filesystem::path>& dataDir) {
    std::filesystem::path path = Resolve(dataDir);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw DataFolderError(fmt::format("cannot create the data folder {}: {}", path.string(), error.message()));
    if (!std::filesystem::is_directory(path, error))
        throw DataFolderError(fmt::format("the data folder {} is not a folder", path.string()));
    std::optional<std::string> writeFailure = WhyNotWritable(path);
    int fd = Lock(path, !writeFailure);
    return DataFolder(std::move(path), fd, std::move(writeFailure));
}

// The source is left with -1, so its destructor doesn't close the descriptor and drop the lock.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : _path(std::move(other._path)), _lockFd(std::exchange(other._lockFd, -1)),
      _writeFailure(std::move(other._writeFailure)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        // Gives up the lock on this object's former folder before taking over the other one.
        if (_lockFd >= 0)
            ::close(_lockFd);
        _path = std::move(other._path);
        _lockFd = std::exchange(other._lockFd, -1);
        _writeFailure = std::move(other._writeFailure);
    }
    return *this;
}

// Closing releases the lock but leaves the lock file on disk for the next run to lock.
DataFolder::~DataFolder() {
    if (_lockFd >= 0)
        ::close(_lockFd);
}
