#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Random;

/// A 128-bit identifier, held as the 16 bytes in the order its text spells them.
class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    /// All zero: "no identifier".
    static const Guid Empty;

    constexpr Guid() = default;
    explicit constexpr Guid(const Bytes& bytes) : _bytes(bytes) {}

    /// The 36-character form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in hexadecimal digits of either case, nothing
    /// around it; throws FormatError otherwise.
    static Guid Parse(std::string_view text);
    /// As Parse, with no value instead of the error.
    static std::optional<Guid> TryParse(std::string_view text);
    /// A random (version 4) identifier drawn from random, so a seeded run makes the same ones.
    static Guid New(Random& random);

    /// The 36-character form in lower case; Parse reads it back.
    std::string ToString() const;
    bool IsEmpty() const { return _bytes == Bytes{}; }
    const Bytes& GetBytes() const { return _bytes; }

    /// Byte by byte, which is also the order of their texts.
    auto operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

inline constexpr Guid Guid::Empty{};

template <>
struct std::hash<Guid> {
    std::size_t operator()(const Guid& guid) const noexcept;
};
