/*
 * Forwards the enable and disable callbacks as one event whose flag tells which of them ran.
 */
#include "Utilities/Events/StatusEventSender.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib {

REGISTER_COMPONENT(StatusEventSender, Component);

void StatusEventSender::OnEnable() {
    StatusChanged.Raise(Owner(), true);
}

void StatusEventSender::OnDisable() {
    StatusChanged.Raise(Owner(), false);
}

} // namespace Quib
