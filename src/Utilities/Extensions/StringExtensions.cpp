/*
 * Parses, reverses, capitalises, colours and trims text held as UTF-8. Reverse and ToUpperFirst
 * work on whole code points, so multi-byte characters are not split. The number parsers fall back
 * to the caller's default, and FormatColored wraps its values with ColorizeRich before placing
 * them in the format string.
 */
#include "Utilities/Extensions/StringExtensions.h"

#include "Engine/Rendering/Utf8.h"

#include "Engine/Math/Numbers.h"
#include "Utilities/Extensions/ColorExtensions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Quib::Extensions {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsBlank(std::string_view str) {
    return std::ranges::all_of(str, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

/// The code point that starts str and the number of bytes it takes; a malformed start counts as one byte.
std::pair<char32_t, size_t> DecodeFirst(std::string_view str) {
    const auto lead = static_cast<unsigned char>(str[0]);
    // The lead byte's high bits give the length: 110 means 2 bytes, 1110 means 3 and 11110 means
    // 4. A stray continuation byte matches none and gets 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > str.size())
        return {lead, 1};
    // The shift strips the length bits from the lead. For C3 A9, C3 & 1F is 3, and 3 << 6 | 29
    // makes E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(str[i]))
            return {lead, 1};
        code = code << 6 | (static_cast<unsigned char>(str[i]) & 0x3F);
    }
    return {code, length};
}

char32_t ToUpper(char32_t code) {
    if (code >= U'a' && code <= U'z')
        return code - 32;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
        return code - 32;
    if (code == 0xFF)
        return 0x178;
    // Final sigma, 0x3C2, is left alone because no capital sits 32 below it.
    if (code >= 0x3B1 && code <= 0x3C9 && code != 0x3C2)
        return code - 32;
    if (code >= 0x430 && code <= 0x44F)
        return code - 32;
    if (code >= 0x450 && code <= 0x45F)
        return code - 80;
    return code;
}

} // namespace

float ParseFloat(std::string_view str, float defaultValue) {
    return ::ParseFloat(str).value_or(defaultValue);
}

int ParseInt(std::string_view str, int defaultValue) {
    return ::ParseInt(str).value_or(defaultValue);
}

uint16_t ParseUShort(std::string_view str, uint16_t defaultValue) {
    // Parsing as int first lets 70000 be refused; a direct cast would wrap it to 4464.
    const std::optional<int> number = ::ParseInt(str);
    return number && *number >= 0 && *number <= 0xFFFF ? uint16_t(*number) : defaultValue;
}

std::string Reverse(std::string_view str) {
    std::string reversed;
    reversed.reserve(str.size());
    size_t end = str.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && IsContinuationByte(str[start]))
            --start;
        reversed.append(str.substr(start, end - start));
        end = start;
    }
    return reversed;
}

std::string ToUpperFirst(std::string_view str) {
    if (str.empty() || IsBlank(str))
        return std::string(str);
    const auto [code, length] = DecodeFirst(str);
    // This pair marks a malformed start. Encoding that byte as a code point would change the text,
    // so the string is returned as it came.
    if (length == 1 && code >= 0x80)
        return std::string(str);
    return EncodeUtf8(ToUpper(code)) + std::string(str.substr(length));
}

std::string ColorizeRich(std::string_view str, const Color& color) {
    return "<color=" + ToHex(color) + ">" + std::string(str) + "</color>";
}

std::string FormatColored(std::string_view str, std::span<const std::pair<std::string, Color>> values) {
    // Without values the text skips formatting altogether, so doubled braces stay doubled.
    if (values.empty())
        return std::string(str);
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const auto& [value, color] : values)
        arguments.push_back(ColorizeRich(value, color));
    return fmt::vformat(str, arguments);
}

std::string GetCountedString(int count, std::string_view one, std::string_view many, std::string_view more) {
    const int lastTwo = count % 100;
    const int last = count % 10;
    // Counts ending in 11 to 14 must be caught before the last digit is looked at: 12 and 112 take
    // more, while 22 takes many. Negative counts have no positive remainder and end at more.
    if (lastTwo >= 6 && lastTwo <= 19)
        return std::string(more);
    if (last == 1)
        return std::string(one);
    if (last >= 2 && last <= 4)
        return std::string(many);
    return std::string(more);
}

std::string RemoveLastPathComponent(std::string_view str) {
    if (str.size() < 2)
        return {};
    // The search starts one before the last character, so a trailing slash is not taken as the
    // separator: both "a/b" and "a/b/" give "a".
    const size_t slash = str.rfind('/', str.size() - 2);
    if (slash == std::string_view::npos || slash == 0)
        return {};
    return std::string(str.substr(0, slash));
}

} // namespace Quib::Extensions
