/*
 * Plays a looping press of the hand over one point of the tutorial canvas. Show stores the
 * parameters and passes Animate to Launch, which runs it at once or after their delay. The
 * parameters' GetPosition converts a game or interface point to canvas units, once when the
 * animation starts and again on each update while SnappingEnabled is set.
 */
#include "UI/Tutorials/ClickTutorial.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "UI/Tutorials/TutorialController.h"

REGISTER_COMPONENT(Tutorial<ClickTutorialParams>, Component);
REGISTER_COMPONENT(ClickTutorial, Tutorial<ClickTutorialParams>);

void ClickTutorial::Describe(Fields<ClickTutorial>& fields) {
    fields.Add("_image", &ClickTutorial::_image);
    fields.Add("_handNormal", &ClickTutorial::_handNormal);
    fields.Add("_handPress", &ClickTutorial::_handPress);
    fields.Add("_pressScale", &ClickTutorial::_pressScale);
    fields.Add("_pressTime", &ClickTutorial::_pressTime);
    fields.Add("_pressHoldTime", &ClickTutorial::_pressHoldTime);
    fields.Add("_normalHoldTime", &ClickTutorial::_normalHoldTime);
}

void ClickTutorial::Show(std::shared_ptr<Params> params) {
    // Has to come before SetCurrentParams, because Destroy also resets the stored parameters.
    Destroy();
    if (!params)
        return;
    SetCurrentParams(std::move(params));
    Launch([this] { Animate(); });
}

void ClickTutorial::OnUpdate() {
    // Touches only the anchored position, while the press loop changes scale and sprite, so
    // following a target does not disturb the animation.
    if (Params* params = CurrentParams(); params && params->SnappingEnabled)
        HandTransform().SetAnchoredPosition(params->GetPosition());
}

void ClickTutorial::Animate() {
    Params* params = CurrentParams();
    if (!params)
        return;
    SetHandSprite(_handNormal);
    HandTransform().SetAnchoredPosition(params->GetPosition());
    Owner().SetActive(true);

    Transform& hand = HandTransform().GetTransform();
    Sequence sequence = Sequence::Create();
    // With the header's default times, one click takes 0.1 s down, 0.2 s held and 0.1 s up, then
    // the 1 s pause: a 1.4 s cycle. Two clicks make it 1.8 s.
    for (int press = 0; press < params->ClicksCount; ++press) {
        sequence.Append(TweenScale(hand, _pressScale, _pressTime));
        sequence.AppendCallback([this] { SetHandSprite(_handPress); });
        sequence.AppendInterval(_pressHoldTime);
        sequence.AppendCallback([this] { SetHandSprite(_handNormal); });
        sequence.Append(TweenScale(hand, 1.0f, _pressTime));
    }
    sequence.AppendInterval(_normalHoldTime);
    // Loops without end; being tagged with this is what lets Tweens::Kill(this) in Destroy stop
    // it.
    sequence.SetLoops(-1).SetId(this).SetTarget(this);
}

UiRect& ClickTutorial::HandTransform() {
    if (!_handTransform)
        _handTransform = &UiRect::Ensure(Owner());
    return *_handTransform;
}

void ClickTutorial::SetHandSprite(Ref<Texture> sprite) {
    if (UiImage* image = _image.Get())
        image->SetTexture(sprite);
}

Vector2 ClickTutorial::BindToWorldPosition::GetPosition() {
    return TutorialController::GameSpaceToSurfacePoint(Position);
}

ClickTutorial::BindToObject::BindToObject(Ref<Transform> target, Vector3 offset) : Target(target), Offset(offset) {
    SnappingEnabled = true;
}

Vector2 ClickTutorial::BindToObject::GetPosition() {
    // The cached point changes only while the target is live. If the target is gone before the
    // first call, the result is the initial (0, 0).
    if (Transform* target = Target.Get())
        _lastKnownPosition = TutorialController::GameSpaceToSurfacePoint(target->Position() + Offset);
    return _lastKnownPosition;
}

Vector2 ClickTutorial::BindToUiPosition::GetPosition() {
    return TutorialController::UiToSurfacePoint(Position);
}

ClickTutorial::BindToUiObject::BindToUiObject(Ref<Transform> target, Vector3 offset) : Target(target), Offset(offset) {
    SnappingEnabled = true;
}

// Works like BindToObject, but the point is projected through the heads-up display's camera
// instead of the play camera.
Vector2 ClickTutorial::BindToUiObject::GetPosition() {
    if (Transform* target = Target.Get())
        _lastKnownPosition = TutorialController::UiToSurfacePoint(target->Position() + Offset);
    return _lastKnownPosition;
}
