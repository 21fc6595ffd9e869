/*
 * Adds a scale tween to a button's press and release. OnCreate picks the transform to scale,
 * OnPress shrinks it and records the press, and OnRelease uses that record to decide whether to
 * ease back to a scale of 1.
 */
#include "Framework/UI/ScalableZorvButton.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

#include <utility>

REGISTER_COMPONENT(ZorvTools::UI::ScalableZorvButton, ZorvTools::UI::ZorvButton);

namespace ZorvTools::UI {

void ScalableZorvButton::Describe(Fields<ScalableZorvButton>& fields) {
    fields.Add("_pressScale", &ScalableZorvButton::_pressScale);
    fields.Add("_pressDuration", &ScalableZorvButton::_pressDuration);
    fields.Hidden("_transform", &ScalableZorvButton::_transform);
}

void ScalableZorvButton::OnCreate() {
    Button::OnCreate();
    HideOwnTransition();
    UiGroup* group = _group.Get();
    _transform = &(group ? group->GetTransform() : Component::GetTransform());
}

void ScalableZorvButton::OnDestroy() {
    // The tweens carry this button as their id, so this ends them before the button they belong to
    // is gone.
    Tweens::Kill(this);
    ZorvButton::OnDestroy();
}

void ScalableZorvButton::ScaleTo(Vector3 scale) {
    if (Transform* target = _transform.Get())
        TweenScale(*target, scale, _pressDuration).SetUpdate(true).SetId(this);
}

void ScalableZorvButton::OnPress(PointerEvent& event) {
    // A press refused here leaves _isPressed false, so its release does not scale either.
    if (!Responds())
        return;
    ScaleTo({_pressScale.x, _pressScale.y, 1.0f});
    _isPressed = true;
    ZorvButton::OnPress(event);
}

void ScalableZorvButton::OnRelease(PointerEvent& event) {
    // A button switched off while held still lets go of its press.
    if (std::exchange(_isPressed, false))
        ScaleTo(Vector3(1.0f));
    // Tested only after the scale is restored; from here on a button that does not respond keeps
    // the release from the base class.
    if (!Responds())
        return;
    ZorvButton::OnRelease(event);
}

} // namespace ZorvTools::UI
