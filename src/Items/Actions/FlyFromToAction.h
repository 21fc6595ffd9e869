#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"
#include "Items/ActionModule.h"

/// Flies its object (a box's lid) along an arc to a designer pose under its parent and bounces it there, once, until
/// it is sent back to where it started.
class FlyFromToAction : public ActionModule {
public:
    /// Seconds of the flight and of the bounce that follows it.
    static constexpr float FlightTime = 0.9f;
    static constexpr float BounceTime = 0.5f;
    static constexpr float BounceScale = 1.1f;

    static void Describe(Fields<FlyFromToAction>& fields);

    /// Raised when the bounce after the flight has ended.
    Event<> ActionCompleted;

    /// In the parent's space; the rotation in Euler degrees.
    Vector3 EndLocalPosition() const { return _toLocalPosition; }
    Vector3 EndLocalRotation() const { return _toLocalRotation; }
    bool IsFlown() const { return _flown; }

    void DoThing() override { FlyTo(); }
    /// Nothing when already flown.
    void FlyTo();
    /// Stops the flight where it is and puts the object back at its start pose at once.
    void ReturnToStartPosition();

protected:
    void OnCreate() override;

private:
    Vector3 _toLocalPosition{0};
    Vector3 _toLocalRotation{0};
    Vector3 _fromLocalPosition{0};
    Quaternion _fromLocalRotation{1, 0, 0, 0};
    bool _flown = false;
    Tween _rotationTween;
    Sequence _flySequence;
};
