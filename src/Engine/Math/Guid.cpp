/*
 * Turns identifiers into text and back, draws random ones and hashes them. Parsing and printing
 * share the same length and hyphen places, so the text ToString writes is one that TryParse
 * accepts.
 */
#include "Engine/Math/Guid.h"

#include <fmt/format.h>

#include "Engine/Math/FormatError.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Math/Random.h"

namespace {

constexpr std::size_t TextLength = 36;
// Positions in the text, not in the bytes: 32 digits and 4 hyphens make up the 36 characters.
constexpr std::array<std::size_t, 4> HyphenPlaces = {8, 13, 18, 23};
constexpr char HexDigits[] = "0123456789abcdef";

bool IsHyphenPlace(std::size_t i) {
    for (std::size_t place : HyphenPlaces)
        if (i == place)
            return true;
    return false;
}

} // namespace

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() != TextLength)
        return std::nullopt;
    Bytes bytes{};
    std::size_t digits = 0;
    for (std::size_t i = 0; i < TextLength; ++i) {
        if (IsHyphenPlace(i)) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        const int digit = HexDigitValue(text[i]);
        if (digit < 0)
            return std::nullopt;
        // The first digit of a pair fills the high half and the second the low: "3f" gives 0x30,
        // then 0x3F. digits skips hyphens and so stops at 32, which keeps the index within 16
        // bytes.
        bytes[digits / 2] = static_cast<std::uint8_t>(bytes[digits / 2] | (digits % 2 == 0 ? digit << 4 : digit));
        ++digits;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (auto guid = TryParse(text))
        return *guid;
    throw FormatError(
        fmt::format("GUID \"{}\" is not 36 characters of the form xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", text));
}

Guid Guid::New(Random& random) {
    Bytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = random.Next();
        // Shifts take the lowest byte first whatever the machine's byte order, so a seed gives the
        // same identifier everywhere.
        for (std::size_t j = 0; j < 4; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Marks version 4 in the high half of byte 6 (0xAB becomes 0x4B) and the variant in the top
    // two bits of byte 8 (0xFF becomes 0xBF). The other 122 bits stay random.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

std::string Guid::ToString() const {
    std::string text;
    text.reserve(TextLength);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        // Hyphens fall only between whole bytes, so one check per byte is enough: after four bytes
        // the text is 8 long and gets its first.
        if (IsHyphenPlace(text.size()))
            text += '-';
        text += HexDigits[_bytes[i] >> 4];
        text += HexDigits[_bytes[i] & 0x0F];
    }
    return text;
}

std::size_t std::hash<Guid>::operator()(const Guid& guid) const noexcept {
    // FNV-1a over the bytes: stable across runs and platforms, unlike hashing an address.
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint8_t byte : guid.GetBytes()) {
        hash ^= byte;
        hash *= 0x100000001B3ull;
    }
    // Where size_t has 32 bits, this keeps the low half of the hash.
    return static_cast<std::size_t>(hash);
}
