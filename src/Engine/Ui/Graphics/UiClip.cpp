/*
 * Calls UiRect::Ensure for its object at creation and describes no fields.
 */
#include "Engine/Ui/Graphics/UiClip.h"

#include "Engine/Ui/UiRect.h"

REGISTER_COMPONENT(UiClip, Component);

void UiClip::Describe(Fields<UiClip>& fields) {}

void UiClip::OnCreate() {
    UiRect::Ensure(Owner());
}
