/*
 * Registers the names of layers and queues and turns values back into names.
 */
#include "Host/ApplicationHost/AppHostLayer.h"

#include "Engine/Core/Fields.h"

namespace Pallix {

// Default and CommonServices share the number 10, so a value cannot tell them apart.
REGISTER_ENUM(AppHostLayer, {"Application", 0}, {"CommonServices", 10}, {"CommonServiceModules", 20},
              {"Environment", 50}, {"Core", 1000}, {"Default", 10});
REGISTER_ENUM(AppHostQueue, {"Main", 0}, {"Backward", 1});

std::string ToString(AppHostLayer layer) {
    return EnumNames::NameOf(typeid(AppHostLayer), static_cast<int64_t>(layer));
}

std::string ToString(AppHostQueue queue) {
    return EnumNames::NameOf(typeid(AppHostQueue), static_cast<int64_t>(queue));
}

} // namespace Pallix
