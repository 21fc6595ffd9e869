#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in content: each problem reads "file: place: reason", with the file relative to the content folder.
/// One error may carry several problems, found while building one resource.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);
    ContentError(std::string_view file, std::string_view place, std::string_view reason);

    const std::vector<std::string>& Problems() const { return _problems; }

    /// "file: place: reason", or "file: reason" without a place.
    static std::string Describe(std::string_view file, std::string_view place, std::string_view reason);

private:
    std::vector<std::string> _problems;
};
