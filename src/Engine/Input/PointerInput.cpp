/*
 * Builds the "UI" action map once, in the constructor, and switches three of its seven actions
 * along with the component. The map lives as long as the component, so its bindings are still
 * there at the next enable.
 */
#include "Engine/Input/PointerInput.h"

#include "Engine/Input/Controls.h"

REGISTER_COMPONENT(PointerInput, Component);

void PointerInput::Describe(Fields<PointerInput>& fields) {
    fields.Add("_dragThreshold", &PointerInput::_dragThreshold);
}

PointerInput::PointerInput() : _actions(std::make_unique<ControlMap>("UI")) {
    _actions->Add("Point", ActionKind::Track).Bind(ControlBinding::PointerPosition());
    _actions->Add("Click", ActionKind::Button).Bind(ControlBinding::PointerPress());
    _actions->Add("Cancel", ActionKind::Button).Bind(ControlBinding::Back());
    _actions->Add("Hold", ActionKind::Button).Bind(ControlBinding::PointerPress());
    // Touch indices count from 0, so 1 is the second finger and 2, below, the third.
    _actions->Add("PointFinger2", ActionKind::Track).Bind(ControlBinding::TouchPosition(1));
    _actions->Add("HoldFinger2", ActionKind::Button).Bind(ControlBinding::TouchPress(1));
    _actions->Add("ThreeFingersTap", ActionKind::Button).Bind(ControlBinding::TouchTap(2));
}

void PointerInput::OnEnable() {
    Controls::Current().InputAdded(*this);
    for (const char* name : {"Point", "Click", "Cancel"})
        _actions->At(name).Enable();
}

void PointerInput::OnDisable() {
    // Same names as in OnEnable; one missing here would stay on after the component goes off.
    for (const char* name : {"Point", "Click", "Cancel"})
        _actions->At(name).Disable();
}
