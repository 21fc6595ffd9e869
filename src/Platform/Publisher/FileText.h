#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// The text of a small file the player or the content may have left: absent, read, or unusable with a reason.
struct FileText {
    enum class Status { Missing, Read, Failed };

    Status status = Status::Missing;
    std::string text; ///< the whole file when read
    std::string error; ///< why it failed, naming the file

    /// Reads the whole file; a file larger than maxBytes, a folder or an unreadable file fails.
    static FileText Read(const std::filesystem::path& path, std::size_t maxBytes);
};
