/*
 * Runs a turn beside a sequence of flight, bounce and completion event, guarded by _flown. The
 * turn is not part of the sequence, so each has its own handle and the way back must stop both.
 */
#include "Items/Actions/FlyFromToAction.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TransformTweens.h"
#include "Framework/Extensions/TweenExtensions.h"

REGISTER_COMPONENT(FlyFromToAction, ActionModule);

void FlyFromToAction::Describe(Fields<FlyFromToAction>& fields) {
    fields.Add("_toLocalPosition", &FlyFromToAction::_toLocalPosition);
    fields.Add("_toLocalRotation", &FlyFromToAction::_toLocalRotation);
}

void FlyFromToAction::OnCreate() {
    ActionModule::OnCreate();
    // The start pose is taken once, at creation; later moves of the object do not change where it
    // returns to.
    _fromLocalPosition = GetTransform().LocalPosition();
    _fromLocalRotation = GetTransform().LocalRotation();
}

void FlyFromToAction::FlyTo() {
    if (_flown)
        return;
    _flown = true;
    Transform& transform = GetTransform();
    _rotationTween = TweenLocalRotation(transform, _toLocalRotation, FlightTime).SetEase(Ease::InSine);

    const Transform* parent = transform.Parent();
    // The flight gets a world position, worked out at take-off; a parent that moves during the
    // flight does not shift it.
    const Vector3 end = parent ? parent->TransformPoint(_toLocalPosition) : _toLocalPosition;
    Ref<FlyFromToAction> self = this;
    _flySequence = Sequence::Create();
    _flySequence.Append(ZorvTools::Extensions::DOFlyTo(transform, end, FlightTime).SetEase(Ease::InSine))
        .Append(ZorvTools::Extensions::DOBounceSimple(transform, BounceScale, BounceTime))
        .AppendCallback([self] {
            if (FlyFromToAction* action = self.Get())
                action->ActionCompleted.Raise();
        })
        .SetTarget(&transform);
}

void FlyFromToAction::ReturnToStartPosition() {
    // Both are stopped before the pose is set, as a running tween would write over it. Clearing
    // _flown lets the object fly again.
    _rotationTween.Kill();
    _flySequence.Kill();
    _flown = false;
    GetTransform().SetLocalPosition(_fromLocalPosition);
    GetTransform().SetLocalRotation(_fromLocalRotation);
}
