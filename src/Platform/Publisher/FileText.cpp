/*
 * Reads a small file whole and reports the outcome as a status. Only an absent path counts as
 * missing; the status turns to failed before the other checks and becomes read at the very end, so
 * each early return in between is a failure with its reason.
 */
#include "Platform/Publisher/FileText.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

FileText FileText::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    FileText result;
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before the error code, which the library may also set for an absent path.
    if (status.type() == std::filesystem::file_type::not_found)
        return result;
    result.status = Status::Failed;
    if (error) {
        result.error = fmt::format("cannot read {}: {}", path.string(), error.message());
        return result;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        result.error = fmt::format("{} is not a file", path.string());
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.error = fmt::format("cannot open {}", path.string());
        return result;
    }
    // The size is checked while reading, not before, so a file that grows meanwhile cannot slip past it.
    std::string text;
    char buffer[16 * 1024];
    // The last read usually comes up short and fails, yet its bytes count: 20000 bytes arrive as
    // 16384 and then 3616.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, std::size_t(file.gcount()));
        if (text.size() > maxBytes) {
            result.error = fmt::format("{} is larger than {} bytes", path.string(), maxBytes);
            return result;
        }
    }
    // Reaching the end also puts the stream in a failed state, so only bad() tells a real read
    // error.
    if (file.bad()) {
        result.error = fmt::format("cannot read {}", path.string());
        return result;
    }
    result.status = Status::Read;
    result.text = std::move(text);
    return result;
}
