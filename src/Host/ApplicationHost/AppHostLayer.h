#pragma once

#include <string>

namespace Pallix {

/// When a start-up action runs: layers run from the highest number down. Any number is a layer; these are the
/// named ones.
enum class AppHostLayer : int {
    Application = 0,
    CommonServices = 10,
    CommonServiceModules = 20,
    Environment = 50,
    Core = 1000,
    Default = CommonServices,
};

/// Within a layer, main actions run in the order added and backward ones in reverse order.
enum class AppHostQueue : int { Main = 0, Backward = 1 };

enum class AddModuleOptions : int { None = 0, AllowMultiple = 1 };

/// AlwaysAlive puts a child under the host's root that outlives everything.
enum class HostObjectOptions : int { None = 0, AlwaysAlive = 1 };

constexpr bool HasFlag(AddModuleOptions options, AddModuleOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}
constexpr bool HasFlag(HostObjectOptions options, HostObjectOptions flag) {
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

/// The layer's name, or its number when it has none.
std::string ToString(AppHostLayer layer);
/// The queue's name, or its number when it has none.
std::string ToString(AppHostQueue queue);

} // namespace Pallix
