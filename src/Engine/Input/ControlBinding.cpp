/*
 * Computes a binding's value from the current state in Controls, keeping no state of its own. The
 * modifier is checked first, then the source is read, and the optional dead zone is applied last,
 * whatever the source.
 */
#include "Engine/Input/ControlBinding.h"

#include "Engine/Input/Controls.h"

namespace {

float AnyHeld(const Controls& controls, const std::vector<Key>& keys) {
    for (Key key : keys)
        if (controls.KeyHeld(key))
            return 1.0f;
    return 0.0f;
}

Vector2 Button(bool held) {
    return {held ? 1.0f : 0.0f, 0.0f};
}

Vector2 ApplyDeadZone(Vector2 value, Vector2 zone) {
    float length = glm::length(value);
    // The second test keeps the division by length below away from zero when the zone starts at 0.
    if (length <= zone.x || length <= MinNormalLength)
        return Vector2(0);
    // With a zone of 0.2 to 0.6, (0.5, 0) becomes 0.3 / 0.4 = 0.75 along x. A zone whose end is
    // not above its start has no range to rescale, so lengths past the start read as 1.
    float scaled = zone.y > zone.x ? std::min(1.0f, (length - zone.x) / (zone.y - zone.x)) : 1.0f;
    return value / length * scaled;
}

} // namespace

Vector2 ControlBinding::Read(const Controls& controls) const {
    Vector2 value{0};
    if (modifier != Key::Unknown && !controls.KeyHeld(modifier))
        return value;
    switch (source) {
    case Source::Key:
        value = Button(controls.KeyHeld(key));
        break;
    case Source::KeyAxes:
        // Opposite keys cancel out, and two keys in the same list still count as 1.
        value = {AnyHeld(controls, right) - AnyHeld(controls, left), AnyHeld(controls, up) - AnyHeld(controls, down)};
        // Up with right gives (1, 1), shortened to about (0.71, 0.71) so that diagonals are no
        // stronger than straight pushes.
        if (value.x != 0 && value.y != 0)
            value = glm::normalize(value);
        break;
    case Source::Back:
        value = Button(controls.KeyHeld(Key::Escape) || controls.KeyHeld(Key::Back));
        break;
    case Source::PointerPosition:
        value = controls.PointerPosition();
        break;
    case Source::PointerPress:
        value = Button(controls.PointerHeld());
        break;
    case Source::TouchPosition:
        // Unlike the press and tap sources, this does not need a finger down: the slot's last
        // position stays readable after the lift.
        value = controls.LastTouchPosition(slot);
        break;
    case Source::TouchPress: {
        const TouchSlot* touch = controls.Touch(slot);
        // An empty slot has no entry, so it reads as not pressed.
        value = Button(touch && touch->IsDown());
        break;
    }
    case Source::TouchTap: {
        const TouchSlot* touch = controls.Touch(slot);
        value = Button(touch && touch->tapped);
        break;
    }
    case Source::ScreenStick:
        value = controls.ScreenStickValue();
        break;
    case Source::MouseButton:
        value = Button(controls.MouseHeld());
        break;
    }
    return deadZone ? ApplyDeadZone(value, *deadZone) : value;
}
