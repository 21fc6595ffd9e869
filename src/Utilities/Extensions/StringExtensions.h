#pragma once

#include "Engine/Math/Color.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/args.h>
#include <fmt/format.h>

// Operations on texts. Texts are UTF-8; numbers are read the same under every locale.
namespace Quib::Extensions {

/// The whole text as a float, or defaultValue.
float ParseFloat(std::string_view str, float defaultValue = 0.0f);
/// The whole text as an int, or defaultValue.
int ParseInt(std::string_view str, int defaultValue = 0);
/// The whole text as a number 0..65535, or defaultValue.
uint16_t ParseUShort(std::string_view str, uint16_t defaultValue = 0);

/// The characters in reverse order; each character's bytes stay in order, so the result is UTF-8 too.
std::string Reverse(std::string_view str);
/// The first character in upper case (Latin, Greek and Cyrillic letters), the rest unchanged; empty and blank texts
/// come back as they are.
std::string ToUpperFirst(std::string_view str);

/// str wrapped in a colour tag for the text renderer's markup: <color=#RRGGBBAA>str</color>.
std::string ColorizeRich(std::string_view str, const Color& color);

/// str as a format whose argument {0} is value wrapped in a colour tag.
/// Formats follow fmt's syntax, in which "{0}" and "{{" mean what they do in the game's texts.
template <class A>
std::string FormatColored(std::string_view str, const A& value, const Color& color) {
    const std::string wrapped = ColorizeRich(fmt::format("{}", value), color);
    return fmt::vformat(str, fmt::make_format_args(wrapped));
}
template <class A, class B>
std::string FormatColored(std::string_view str, const A& a, const Color& colorA, const B& b, const Color& colorB) {
    const std::string first = ColorizeRich(fmt::format("{}", a), colorA);
    const std::string second = ColorizeRich(fmt::format("{}", b), colorB);
    return fmt::vformat(str, fmt::make_format_args(first, second));
}
template <class A, class B, class C>
std::string FormatColored(std::string_view str, const A& a, const Color& colorA, const B& b, const Color& colorB,
                          const C& c, const Color& colorC) {
    const std::string first = ColorizeRich(fmt::format("{}", a), colorA);
    const std::string second = ColorizeRich(fmt::format("{}", b), colorB);
    const std::string third = ColorizeRich(fmt::format("{}", c), colorC);
    return fmt::vformat(str, fmt::make_format_args(first, second, third));
}
/// One wrapped argument per pair; str unformatted when there is none.
std::string FormatColored(std::string_view str, std::span<const std::pair<std::string, Color>> values);

/// The word form for a count in languages that inflect by its last digits: one for 1, 21, 101; many for 2-4, 22-24;
/// more for the rest, 11-14 and negative counts included.
std::string GetCountedString(int count, std::string_view one, std::string_view many, std::string_view more);
/// The text before its last "/", not counting one at the very end: "a/b/c" gives "a/b" and "a/b/" gives "a"; empty
/// when there is no other "/" or it is the first character.
std::string RemoveLastPathComponent(std::string_view str);

} // namespace Quib::Extensions
