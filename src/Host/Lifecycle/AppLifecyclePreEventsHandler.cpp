/*
 * Registers the early-hearing lifecycle component with Component as its base.
 */
#include "Host/Lifecycle/AppLifecyclePreEventsHandler.h"

#include "Engine/Scene/SceneObject.h"

namespace Pallix::ApplicationHost {

REGISTER_COMPONENT(AppLifecyclePreEventsHandler, Component);

} // namespace Pallix::ApplicationHost
