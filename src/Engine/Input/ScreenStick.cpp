/*
 * Turns one finger's drag into the stick value set on Controls. _pointer holds the owning finger
 * from its press until Let, and events of other fingers are ignored meanwhile.
 */
#include "Engine/Input/ScreenStick.h"

#include "Engine/Input/Controls.h"

REGISTER_COMPONENT(ScreenStick, Component);

void ScreenStick::Describe(Fields<ScreenStick>& fields) {
    fields.Add("_range", &ScreenStick::_range);
}

void ScreenStick::OnPointerDown(PointerEvent& event) {
    if (_pointer)
        return;
    _pointer = event.pointerId;
    _origin = event.position;
    Controls::Current().SetScreenStickValue(Vector2(0));
}

void ScreenStick::OnDrag(PointerEvent& event) {
    if (_pointer != event.pointerId)
        return;
    // With a range of 100, a drag of (30, 40) gives (0.3, 0.4), and (300, 400) is cut to (0.6,
    // 0.8). The floor of 1 keeps a zero range from dividing by zero.
    Vector2 value = (event.position - _origin) / std::max(_range, 1.0f);
    float length = glm::length(value);
    if (length > 1.0f)
        value /= length;
    Controls::Current().SetScreenStickValue(value);
}

void ScreenStick::OnPointerUp(PointerEvent& event) {
    if (_pointer == event.pointerId)
        Let();
}

void ScreenStick::OnDisable() {
    if (_pointer)
        Let();
}

void ScreenStick::Let() {
    _pointer.reset();
    // Find may give null, so letting go also works with no Controls there.
    if (Controls* controls = Controls::Find())
        controls->SetScreenStickValue(Vector2(0));
}
