/*
 * Fades a hand in at one canvas point, slides it to another, fades it out and repeats after a
 * pause. Show reads both points from the parameters, derives the slide time from their distance
 * and places the hand, then leaves the loop to Launch. The bindings convert their points through
 * TutorialController, and those tied to objects remember the last result.
 */
#include "UI/Tutorials/SlideTutorial.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Components/Colors.h"
#include "UI/Fades/UiFades.h"
#include "UI/Tutorials/TutorialController.h"

#include <glm/geometric.hpp>

REGISTER_COMPONENT(Tutorial<SlideTutorialParams>, Component);
REGISTER_COMPONENT(SlideTutorial, Tutorial<SlideTutorialParams>);

namespace {

constexpr float FadeTime = 0.2f; ///< seconds

/// The surface point of object's position plus offset, stored in lastKnown; lastKnown as it was once object is gone.
Vector2 TrackPoint(const Ref<Transform>& object, Vector3 offset, Vector2& lastKnown) {
    // An object that is gone before the first call leaves lastKnown at its initial (0, 0).
    if (Transform* live = object.Get())
        lastKnown = TutorialController::GameSpaceToSurfacePoint(live->Position() + offset);
    return lastKnown;
}

} // namespace

void SlideTutorial::Describe(Fields<SlideTutorial>& fields) {
    fields.Add("_handImage", &SlideTutorial::_handImage);
    fields.Add("_handMovementSpeed", &SlideTutorial::_handMovementSpeed);
    fields.Add("_pauseIntervalBeforeRepeat", &SlideTutorial::_pauseIntervalBeforeRepeat);
}

void SlideTutorial::Show(std::shared_ptr<Params> params) {
    Destroy();
    if (!params)
        return;
    SetCurrentParams(params);
    // Read before Launch, so a target that moves during the delay or the loop does not change the
    // path.
    Vector2 from = params->GetFromPoint();
    Vector2 to = params->GetToPoint();
    // Keeps the speed constant whatever the distance: 600 units at 300 per second take 2 s. A
    // speed of zero or less gives a duration of 0 instead of a division by zero.
    float duration = _handMovementSpeed > 0 ? glm::distance(from, to) / _handMovementSpeed : 0.0f;

    UiImage* hand = _handImage.Get();
    if (!hand)
        return;
    // The hand becomes active before the delay has passed, so it starts transparent and stays
    // unseen until the first fade.
    hand->SetColor(ZorvTools::Colors::TransparentWhite);
    hand->Frame().SetAnchoredPosition(from);
    hand->Owner().SetActive(true);

    // The callback may run after a delay, when the image could be gone, so it holds a Ref and
    // checks it again.
    Ref<UiImage> handRef = hand;
    Launch([this, handRef, to, duration] {
        UiImage* image = handRef.Get();
        if (!image)
            return;
        Sequence sequence = Sequence::Create();
        sequence.Append(FadeGraphic(*image, 1, FadeTime));
        sequence.Append(
            TweenLocalPosition(image->GetTransform(), Vector3(to.x, to.y, Z), duration).SetEase(Ease::OutQuad));
        sequence.Append(FadeGraphic(*image, 0, FadeTime));
        sequence.AppendInterval(_pauseIntervalBeforeRepeat);
        sequence.SetLoops(-1).SetId(this).SetTarget(this);
    });
}

Vector2 SlideTutorial::BindToWorldPosition::GetFromPoint() {
    return TutorialController::GameSpaceToSurfacePoint(From);
}

Vector2 SlideTutorial::BindToWorldPosition::GetToPoint() {
    return TutorialController::GameSpaceToSurfacePoint(To);
}

// Both ends share one target and differ only by offset: (0, 0, 0) and (1, 0, 0) show a move of one
// world unit along x.
SlideTutorial::BindToObject::BindToObject(Ref<Transform> target, Vector3 fromOffset, Vector3 toOffset)
    : Target(target), FromOffset(fromOffset), ToOffset(toOffset) {}

Vector2 SlideTutorial::BindToObject::GetFromPoint() {
    return TrackPoint(Target, FromOffset, _lastKnownFrom);
}

Vector2 SlideTutorial::BindToObject::GetToPoint() {
    return TrackPoint(Target, ToOffset, _lastKnownTo);
}

SlideTutorial::BindToPair::BindToPair(Ref<Transform> source, Ref<Transform> target, Vector3 fromOffset,
                                      Vector3 toOffset)
    : Source(source), Target(target), FromOffset(fromOffset), ToOffset(toOffset) {}

// Each end has its own last known point, so losing one object does not affect the other.
Vector2 SlideTutorial::BindToPair::GetFromPoint() {
    return TrackPoint(Source, FromOffset, _lastKnownFrom);
}

Vector2 SlideTutorial::BindToPair::GetToPoint() {
    return TrackPoint(Target, ToOffset, _lastKnownTo);
}
