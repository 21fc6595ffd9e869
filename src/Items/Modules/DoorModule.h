#pragma once

#include "Engine/Math/Vector.h"
#include "Items/InputItemModule.h"

class HingeJoint;

/// A hinged door that follows the finger along its opening path and opens or closes on a tap. The door's angle is
/// the target of the hinge's spring; the hinge's range runs from the open door (its minimum) to the closed door.
class DoorModule : public InputItemModule {
public:
    static void Describe(Fields<DoorModule>& fields);

    /// Whether the spring's target lies in the open half of the range.
    bool IsOpened() const;
    void Open();
    void Close();
    /// The spring target, in degrees, for a finger at a screen position in pixels (z 0).
    float CalculateDoorAngle(Vector3 touch) const;

    void OnItemDragged(Item& item, PointerEvent& eventData) override;
    void OnItemTapped(Item& item, PointerEvent& eventData) override;

protected:
    /// Binds to the good and to the object's hinge, adding one when missing.
    void OnCreate() override;
    void OnStart() override;

private:
    void SetTargetAngle(float degrees);

    Ref<HingeJoint> _joint;
    Vector3 _closedPointLocal{0}; ///< where the finger is on the closed door, in the door's space
    Vector3 _openedPointLocal{0};
    bool _enabledTapToOpen = true;
    Vector3 _closedPointGlobal{0};
    Vector3 _openedPointGlobal{0};
    Vector3 _openingRail{0}; ///< opened minus closed
    float _openingRailLength = 0;
};
