#pragma once

#include <string>

namespace Pallix::ApplicationHost {

/// Where the application is in its life, as the platform reports it. Launch comes once; Exit is final.
enum class AppLifecycleState {
    None = 0,
    Launch = 1,
    EnterForeground = 2,
    BecomeActive = 3,
    ResignActive = 4,
    EnterBackground = 5,
    Exit = 6,
};

/// The state's name, or its number when it is none of the states.
std::string ToString(AppLifecycleState state);

} // namespace Pallix::ApplicationHost
