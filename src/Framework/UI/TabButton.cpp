/*
 * Turns clicks into selection and reports each change through an event, raised after the flag is
 * set so that handlers read the new state.
 */
#include "Framework/UI/TabButton.h"

namespace ZorvTools::UI {

REGISTER_COMPONENT(TabButton, Button);

void TabButton::SetIsSelected(bool selected) {
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    if (selected)
        Selected.Raise(*this);
    else
        Deselected.Raise(*this);
}

void TabButton::OnEnable() {
    Button::OnEnable();
    Clicked.Add(this, &TabButton::OnTabClicked);
}

void TabButton::OnDisable() {
    Button::OnDisable();
    Clicked.Remove(this, &TabButton::OnTabClicked);
}

// The lock holds back clicks only; SetIsSelected still works on a locked tab.
void TabButton::OnTabClicked() {
    if (_isLocked || _isSelected)
        return;
    SetIsSelected(true);
}

} // namespace ZorvTools::UI
