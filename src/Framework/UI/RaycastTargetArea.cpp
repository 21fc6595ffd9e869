/*
 * Registers the touch area as a component based on UiGraphic.
 */
#include "Framework/UI/RaycastTargetArea.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(RaycastTargetArea, UiGraphic);

} // namespace ZorvTools::UI
