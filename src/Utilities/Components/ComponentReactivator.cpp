/*
 * Toggles a referenced component through two delayed calls, one queued on creation to disable it
 * and one queued at start to enable it; an empty reference makes both do nothing.
 */
#include "Utilities/Components/ComponentReactivator.h"

#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(ComponentReactivator, Component);

void ComponentReactivator::Describe(Fields<ComponentReactivator>& fields) {
    fields.Add("_component", &ComponentReactivator::_component);
    fields.Add("_deactivateInterval", &ComponentReactivator::_deactivateInterval);
    fields.Add("_reactivateInterval", &ComponentReactivator::_reactivateInterval);
}

void ComponentReactivator::OnCreate() {
    Quib::Extensions::DelayedFrames(
        *this, [this] { SetTargetEnabled(false); }, _deactivateInterval);
}

void ComponentReactivator::OnStart() {
    // This wait is counted from start, not from the switching off, so it includes both intervals:
    // with 2 and 3, the component comes on 5 frames after start.
    Quib::Extensions::DelayedFrames(
        *this, [this] { SetTargetEnabled(true); }, _deactivateInterval + _reactivateInterval);
}

void ComponentReactivator::SetTargetEnabled(bool enabled) {
    if (Component* component = _component.Get())
        component->SetEnabled(enabled);
}
