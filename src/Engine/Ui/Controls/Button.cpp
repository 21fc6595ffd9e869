/*
 * Raises Clicked for pointer clicks that were not drags and for clicks by code.
 */
#include "Engine/Ui/Controls/Button.h"

REGISTER_COMPONENT(Button, Pressable);

void Button::Describe(Fields<Button>& fields) {}

void Button::OnPointerClick(PointerEvent& event) {
    if (!event.dragging)
        Click();
}

void Button::Click() {
    if (IsActiveAndEnabled() && Responds())
        Clicked.Raise();
}
