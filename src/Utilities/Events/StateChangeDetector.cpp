/*
 * Turns the component's enable, disable and destroy callbacks into two events each, both passing
 * the owning object.
 */
#include "Utilities/Events/StateChangeDetector.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib {

REGISTER_COMPONENT(StateChangeDetector, Component);
// Distinct bits let a filter combine states: 1 | 4 = 5 covers Enabled and Destroyed.
REGISTER_ENUM(StateChangeDetector::State, {"Enabled", 1}, {"Disabled", 2}, {"Destroyed", 4});

void StateChangeDetector::OnEnable() {
    OnEnabled.Raise(Owner());
    OnStateChanged.Raise(Owner(), State::Enabled);
}

void StateChangeDetector::OnDisable() {
    OnDisabled.Raise(Owner());
    OnStateChanged.Raise(Owner(), State::Disabled);
}

void StateChangeDetector::OnDestroy() {
    OnDestroyed.Raise(Owner());
    OnStateChanged.Raise(Owner(), State::Destroyed);
}

} // namespace Quib
