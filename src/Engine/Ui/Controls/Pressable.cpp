/*
 * Pointer events only set the pressed and hovered flags; the look follows in OnUpdate, which works
 * out the state anew each time and eases the tint and scale toward it. A change in a group above
 * therefore shows without any notice being sent. Disabling drops both flags and puts the scale and
 * tint back.
 */
#include "Engine/Ui/Controls/Pressable.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Graphics/UiGraphic.h"
#include "Engine/Ui/UiGroup.h"

#include <algorithm>

REGISTER_COMPONENT(Pressable, Component);
REGISTER_ENUM(PressState, {"Normal", 0}, {"Hovered", 1}, {"Pressed", 2}, {"Disabled", 3});

void Pressable::Describe(Fields<Pressable>& fields) {
    fields.Add("_interactable", &Pressable::_interactable);
    fields.Add("_tintTarget", &Pressable::_tintTarget);
    fields.Add("_normalTint", &Pressable::_normalTint);
    fields.Add("_hoveredTint", &Pressable::_hoveredTint);
    fields.Add("_pressedTint", &Pressable::_pressedTint);
    fields.Add("_disabledTint", &Pressable::_disabledTint);
    fields.Add("_pressedScale", &Pressable::_pressedScale);
    fields.Add("_fadeSeconds", &Pressable::_fadeSeconds);
}

bool Pressable::Responds() const {
    return _interactable && UiGroup::InteractableAt(Owner());
}

PressState Pressable::State() const {
    // Disabled comes before the flags, which go on being tracked, so an element that responds
    // again under a held finger shows as pressed.
    if (!Responds())
        return PressState::Disabled;
    if (_pressed)
        return PressState::Pressed;
    return _hovered ? PressState::Hovered : PressState::Normal;
}

Ref<UiGraphic> Pressable::TintTarget() const {
    return _tintTarget ? _tintTarget : Ref<UiGraphic>(Owner().GetComponent<UiGraphic>());
}

void Pressable::SetTints(Color normal, Color hovered, Color pressed, Color disabled) {
    _normalTint = normal;
    _hoveredTint = hovered;
    _pressedTint = pressed;
    _disabledTint = disabled;
}

Color Pressable::TintFor(PressState state) const {
    switch (state) {
    case PressState::Hovered:
        return _hoveredTint;
    case PressState::Pressed:
        return _pressedTint;
    case PressState::Disabled:
        return _disabledTint;
    case PressState::Normal:
        break;
    }
    return _normalTint;
}

void Pressable::OnEnable() {
    _shownScale = 1.0f;
    ShowState(true);
}

void Pressable::OnDisable() {
    _pressed = false;
    _hovered = false;
    // A scale other than 1 means a press was still showing, and only then is _restScale current.
    if (_shownScale != 1.0f)
        GetTransform().SetLocalScale(_restScale);
    _shownScale = 1.0f;
    if (UiGraphic* target = TintTarget().Get())
        target->SetStateTint(Color::White);
}

void Pressable::OnUpdate() {
    ShowState(false);
}

void Pressable::ShowState(bool instantly) {
    PressState state = State();
    // The share of the remaining gap to close now. With a fade of 0.08 s and a frame of 0.016 s it
    // is 0.2, so a press toward 0.94 shows 0.988, then 0.9784: quick at first, then slower.
    float step =
        instantly || _fadeSeconds <= 0.0f ? 1.0f : std::clamp(Time::UnscaledDelta() / _fadeSeconds, 0.0f, 1.0f);
    _shownTint = _shownTint + (TintFor(state) - _shownTint) * step;
    if (UiGraphic* target = TintTarget().Get())
        target->SetStateTint(_shownTint);

    float wanted = state == PressState::Pressed ? _pressedScale : 1.0f;
    if (wanted == _shownScale)
        return;
    // At exactly 1 the object is at rest, so this is the moment to read its own scale; later reads
    // would include the press.
    if (_shownScale == 1.0f)
        _restScale = GetTransform().LocalScale();
    _shownScale += (wanted - _shownScale) * step;
    // Easing by shares never quite arrives. Snapping makes the comparison above come true, after
    // which the object's scale is left alone.
    if (std::abs(wanted - _shownScale) < 0.002f)
        _shownScale = wanted;
    GetTransform().SetLocalScale(_restScale * _shownScale);
}

void Pressable::OnPointerDown(PointerEvent& event) {
    _pressed = true;
    OnPress(event);
}

void Pressable::OnPointerUp(PointerEvent& event) {
    _pressed = false;
    OnRelease(event);
}

void Pressable::OnPointerEnter(PointerEvent& event) {
    _hovered = true;
}

void Pressable::OnPointerExit(PointerEvent& event) {
    _hovered = false;
}
