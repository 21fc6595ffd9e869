/*
 * Registers the lifecycle states' names by number for ToString to look up; the numbers must match
 * the enum's values.
 */
#include "Host/Lifecycle/AppLifecycleState.h"

#include "Engine/Core/Fields.h"

namespace Pallix::ApplicationHost {

REGISTER_ENUM(AppLifecycleState, {"None", 0}, {"Launch", 1}, {"EnterForeground", 2}, {"BecomeActive", 3},
              {"ResignActive", 4}, {"EnterBackground", 5}, {"Exit", 6});

std::string ToString(AppLifecycleState state) {
    return EnumNames::NameOf(typeid(AppLifecycleState), static_cast<int64_t>(state));
}

} // namespace Pallix::ApplicationHost
