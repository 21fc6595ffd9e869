#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// The lines of text from start on that end in '\n', each without it. next, when given, gets where the unfinished
/// rest begins (the text's size when every line is finished).
inline std::vector<std::string> FinishedLines(std::string_view text, std::size_t start = 0,
                                              std::size_t* next = nullptr) {
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    if (next)
        *next = start;
    return lines;
}
