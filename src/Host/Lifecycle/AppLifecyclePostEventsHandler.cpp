/*
 * Registers the late-hearing lifecycle component with Component as its base.
 */
#include "Host/Lifecycle/AppLifecyclePostEventsHandler.h"

#include "Engine/Scene/SceneObject.h"

namespace Pallix::ApplicationHost {

REGISTER_COMPONENT(AppLifecyclePostEventsHandler, Component);

} // namespace Pallix::ApplicationHost
