/*
 * Squashes a button to a lower height while it is held. OnCreate picks the rectangle to resize and
 * remembers its height, OnPress applies the pressed height, and OnRelease puts the remembered one
 * back.
 */
#include "Framework/UI/ClickableZorvButton.h"

#include "Engine/Scene/SceneObject.h"

#include <utility>

REGISTER_COMPONENT(ZorvTools::UI::ClickableZorvButton, ZorvTools::UI::ZorvButton);

namespace ZorvTools::UI {

void ClickableZorvButton::Describe(Fields<ClickableZorvButton>& fields) {
    fields.Add("_pressedHeight", &ClickableZorvButton::_pressedHeight);
    fields.Hidden("_transform", &ClickableZorvButton::_transform);
    fields.Hidden("_initHeight", &ClickableZorvButton::_initHeight);
}

void ClickableZorvButton::Reset() {
    ZorvButton::Reset();
    if (UiRect* own = Owner().GetComponent<UiRect>())
        _pressedHeight = own->SizeDelta().y - PressedHeightDrop;
}

void ClickableZorvButton::OnCreate() {
    Button::OnCreate();
    HideOwnTransition();
    UiGroup* group = _group.Get();
    // With a group set, the group's object is resized instead of the button's own.
    _transform = (group ? group->Owner() : Owner()).GetComponent<UiRect>();
    if (UiRect* rect = _transform.Get())
        _initHeight = rect->SizeDelta().y;
}

void ClickableZorvButton::OnPress(PointerEvent& event) {
    if (!Responds())
        return;
    if (UiRect* rect = _transform.Get()) {
        // The current width is read again, so just the height changes.
        rect->SetSizeDelta({rect->SizeDelta().x, _pressedHeight});
        _isSquashed = true;
    }
    ZorvButton::OnPress(event);
}

void ClickableZorvButton::OnRelease(PointerEvent& event) {
    // A button switched off while held still lets go of its press.
    if (std::exchange(_isSquashed, false))
        if (UiRect* rect = _transform.Get())
            rect->SetSizeDelta({rect->SizeDelta().x, _initHeight});
    if (!Responds())
        return;
    ZorvButton::OnRelease(event);
}

} // namespace ZorvTools::UI
