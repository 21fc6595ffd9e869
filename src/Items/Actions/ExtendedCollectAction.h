#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector.h"
#include "Items/ActionModule.h"

class BaseBox;

/// Tap to collect: a good its box wants is turned and flown, ever faster, to a spot above the box and let fall in;
/// any other good wobbles and hops. A collected good refuses it; a wrong one may try again once its wobble is over.
class ExtendedCollectAction : public ActionModule {
public:
    /// Seconds of the turn, and of the start in which the good only rises or sinks towards the flight's height.
    static constexpr float RotateTime = 0.3f;
    static constexpr float CollectMoveDelay = 0.1f;
    /// Seconds in which the good reaches the flight's height.
    static constexpr float GrabTime = 0.2f;
    /// Units per second at the first flight, and their growth per second; the speed is kept from flight to flight.
    static constexpr float CollectionSpeed = 7;
    static constexpr float CollectionAcceleration = 12;
    /// The wrong good's wobble: its scale factor and seconds; its hop, per kilogram, for one physics step.
    static constexpr float WobbleScale = 1.1f;
    static constexpr float WobbleTime = 0.2f;
    static constexpr float HopForce = 300;

    static void Describe(Fields<ExtendedCollectAction>& fields);

    Event<ExtendedCollectAction&> CollectionStarted;
    /// The good was let go over the box.
    Event<ExtendedCollectAction&> CollectionEnded;

    void BindContainer(Ref<BaseBox> container) { _container = container; }
    /// World units: the radius of the random spot around the box's landing place.
    void SetRandomTargetPositionOffset(float offset) { _randomTargetPositionOffset = offset; }
    void SetTapticEnabled(bool enabled) { _isTapticEnabled = enabled; }
    bool IsCollecting() const { return _isCollecting; }
    /// Units per second.
    float CurrentSpeed() const { return _currentSpeed; }

    void DoThing() override { Collect(); }
    void Collect();

protected:
    void OnDestroy() override;
    /// Where the flight ends: a random spot around the box's landing place for the good, at the box's height.
    virtual Vector3 FlightTarget(BaseBox& box, Item& item);

private:
    void RotateItem(Item& item);
    /// Flies to the target, which moves along with the box should the box move on meanwhile.
    Routine Fly(Ref<BaseBox> box, Vector3 target);
    void EndFlight();
    void Reject(Item& item);

    Ref<BaseBox> _container;
    float _randomTargetPositionOffset = 0;
    bool _isTapticEnabled = true;
    float _currentSpeed = CollectionSpeed;
    bool _isCollecting = false;
};
