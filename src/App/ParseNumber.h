#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// The number that the whole of text spells, or nothing: no sign where Number has none, no spaces, nothing after it.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
