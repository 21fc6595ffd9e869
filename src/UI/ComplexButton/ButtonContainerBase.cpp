/*
 * Switches the whole object the container sits on, not just the component.
 */
#include "UI/ComplexButton/ButtonContainerBase.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_COMPONENT(ButtonContainerBase, Component);

void ButtonContainerBase::SetActive(bool active) {
    Owner().SetActive(active);
}
