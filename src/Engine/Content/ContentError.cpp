/*
 * Turns content mistakes into an exception: a single problem is formatted by Describe into a
 * one-element list, and the list constructor joins its problems, one to a line, for what().
 */
#include "Engine/Content/ContentError.h"

namespace {

std::string Join(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
        if (!text.empty())
            text += '\n';
        text += problem;
    }
    return text;
}

} // namespace

// The base class is initialized first, so Join reads the list before it is moved into _problems.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(Join(problems)), _problems(std::move(problems)) {}

ContentError::ContentError(std::string_view file, std::string_view place, std::string_view reason)
    : ContentError(std::vector<std::string>{Describe(file, place, reason)}) {}

std::string ContentError::Describe(std::string_view file, std::string_view place, std::string_view reason) {
    std::string text(file);
    if (!place.empty()) {
        text += ": ";
        text += place;
    }
    text += ": ";
    text += reason;
    return text;
}
