/*
 * Turns text into numbers and back with std::from_chars and std::to_chars, which ignore the
 * locale. The public functions pick the type for a few templates: whole numbers take one path,
 * reals another that scans the digits to tell underflow from overflow. A parse that stops before
 * the end of the text gives an empty result.
 */
#include "Engine/Math/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Whether the decimal text of a number, already known to be well formed, is smaller than 1 in magnitude: the
// power of ten of its first significant digit, plus its exponent, is negative.
bool IsBelowOne(std::string_view text) {
    std::size_t i = text.front() == '-' ? 1 : 0;
    long long firstDigitPower = 0;
    long long integerDigits = 0;
    bool seenSignificant = false;
    bool inFraction = false;
    long long fractionDigits = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            inFraction = true;
            continue;
        }
        if (inFraction)
            ++fractionDigits;
        else
            ++integerDigits;
        if (!seenSignificant && text[i] != '0') {
            seenSignificant = true;
            // In the integer part this is a count from the left for now, at least 1; in the
            // fraction it is already the final power, so 0.05 gives -2.
            firstDigitPower = inFraction ? -fractionDigits : integerDigits;
        }
    }
    if (!seenSignificant)
        return true;
    // The count becomes a power once all integer digits are known: 250 gives 3 - 1 = 2, and 007
    // gives 3 - 3 = 0.
    if (firstDigitPower > 0)
        firstDigitPower = integerDigits - firstDigitPower;
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '-' || text[i] == '+')
            ++i;
        // Capped so that a very long exponent cannot overflow; the sign is applied afterwards.
        for (; i < text.size(); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    return firstDigitPower + exponent < 0;
}

// from_chars reports overflow and underflow alike as out of range; an underflow is read as a zero of its sign.
template <typename T>
std::optional<T> ParseReal(std::string_view text) {
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Empty text needs its own test, since stop equals end there.
    if (stop != end || text.empty())
        return std::nullopt;
    // from_chars leaves value untouched when out of range, so the text itself must tell 1e-60 from
    // 1e60.
    if (error == std::errc::result_out_of_range && IsBelowOne(text))
        return text.front() == '-' ? -T(0) : T(0);
    // The general format also reads "inf" and "nan" without an error.
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <typename T>
std::string Format(T value) {
    // The longest shortest form of a double, such as -1.7976931348623157e+308, takes 24
    // characters.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

} // namespace

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::string FormatFloat(float value) {
    return Format(value);
}

std::string FormatDouble(double value) {
    return Format(value);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
