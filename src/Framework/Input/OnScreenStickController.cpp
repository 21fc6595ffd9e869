/*
 * Moves the stick and its back image to the point where a pointer goes down and hides them when it
 * lifts. OnCreate finds the canvas rectangle that OnPointerDown needs to turn a screen position
 * into a local one, then hides the stick. _isShown lets HideStick return early when there is
 * nothing to hide.
 */
#include "Framework/Input/OnScreenStickController.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Components/Colors.h"
#include "Framework/UI/UiCamera.h"

REGISTER_COMPONENT(ZorvTools::Input::OnScreenStickController, Component);

namespace ZorvTools::Input {

void OnScreenStickController::Describe(Fields<OnScreenStickController>& fields) {
    fields.Add("_stickImage", &OnScreenStickController::_stickImage);
    fields.Add("_backImage", &OnScreenStickController::_backImage);
    fields.Add("_stickColor", &OnScreenStickController::_stickColor);
}

void OnScreenStickController::OnCreate() {
    if (const Canvas* canvas = Owner().GetComponentInParent<Canvas>(true))
        _canvasTransform = canvas->GetComponent<UiRect>();
    // _isShown starts as true so that this first call gets past the check in HideStick and really
    // hides the images.
    HideStick();
}

void OnScreenStickController::HideStick() {
    if (!_isShown)
        return;
    // Only the color changes, so the stick's object stays active, unlike that of the back image.
    if (UiImage* stick = _stickImage.Get())
        stick->SetColor(Colors::TransparentWhite);
    if (UiImage* back = _backImage.Get())
        back->Owner().SetActive(false);
    _isShown = false;
}

void OnScreenStickController::OnPointerDown(PointerEvent& event) {
    if (AvailabilityCondition && !AvailabilityCondition())
        return;
    const UiRect* canvas = _canvasTransform.Get();
    std::optional<Vector2> local;
    if (canvas) {
        const UiCamera* ui = UiCamera::Instance();
        const ::Camera* camera = ui ? ui->GetCamera().Get() : nullptr;
        local = camera ? canvas->ScreenToLocal(event.position, *camera) : canvas->ScreenToLocal(event.position);
    }
    // Without a canvas, or when the conversion gives no point, the raw screen position is used
    // instead.
    const Vector3 point = local ? Vector3(*local, 0) : Vector3(event.position, 0);
    if (UiImage* stick = _stickImage.Get()) {
        stick->GetTransform().SetLocalPosition(point);
        stick->SetColor(_stickColor);
    }
    if (UiImage* back = _backImage.Get()) {
        back->GetTransform().SetLocalPosition(point);
        back->Owner().SetActive(true);
    }
    _isShown = true;
}

void OnScreenStickController::OnPointerUp(PointerEvent&) {
    HideStick();
}

} // namespace ZorvTools::Input
