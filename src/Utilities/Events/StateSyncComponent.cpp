/*
 * Carries this component's enable and disable callbacks over to the objects in _bind, both through
 * SetBoundActive.
 */
#include "Utilities/Events/StateSyncComponent.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib {

REGISTER_COMPONENT(StateSyncComponent, Component);

void StateSyncComponent::Describe(Fields<StateSyncComponent>& fields) {
    fields.Add("_bind", &StateSyncComponent::_bind);
}

void StateSyncComponent::OnEnable() {
    SetBoundActive(true);
}

void StateSyncComponent::OnDisable() {
    SetBoundActive(false);
}

void StateSyncComponent::SetBoundActive(bool active) {
    for (const Ref<SceneObject>& bound : _bind)
        if (SceneObject* object = bound.Get())
            object->SetActive(active);
}

} // namespace Quib
