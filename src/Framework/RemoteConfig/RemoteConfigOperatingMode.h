#pragma once

#include <cstdint>

namespace ZorvTools {

/// Kinds of run in which a settings object takes remote values; flags.
enum class RemoteConfigOperatingMode : uint32_t {
    None = 0,
    Build = 1, ///< the game as players run it
    Editor = 2,
};

constexpr RemoteConfigOperatingMode operator|(RemoteConfigOperatingMode a, RemoteConfigOperatingMode b) {
    return RemoteConfigOperatingMode(uint32_t(a) | uint32_t(b));
}
constexpr bool HasMode(RemoteConfigOperatingMode set, RemoteConfigOperatingMode mode) {
    return (uint32_t(set) & uint32_t(mode)) == uint32_t(mode);
}

/// Implemented by settings objects that say in which kinds of run they take remote values; others always do.
class IRemoteConfigOperatingMode {
public:
    virtual ~IRemoteConfigOperatingMode() = default;
    virtual RemoteConfigOperatingMode OperatingMode() const = 0;
};

} // namespace ZorvTools
