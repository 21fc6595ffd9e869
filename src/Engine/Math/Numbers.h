#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same under every locale: '.' is the decimal point and nothing groups digits. Parsing takes
// the whole text or nothing: no spaces, no leading '+', no hexadecimal.

/// A finite float; "nan", "inf" and values beyond the float range give none; values too small for it give zero.
std::optional<float> ParseFloat(std::string_view text);
/// A finite double; as ParseFloat.
std::optional<double> ParseDouble(std::string_view text);
/// A whole number in the int range.
std::optional<int> ParseInt(std::string_view text);
/// A whole number in the 64-bit range.
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// The value 0..15 of one hexadecimal digit in either case; -1 for any other character.
int HexDigitValue(char c);

/// The shortest text that ParseFloat reads back to the same float ("0.1", "3", "1e+20"); non-finite values give
/// "inf", "-inf" or "nan".
std::string FormatFloat(float value);
/// The shortest text that ParseDouble reads back to the same double.
std::string FormatDouble(double value);
