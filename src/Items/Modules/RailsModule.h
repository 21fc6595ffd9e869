#pragma once

#include "Engine/Math/Vector.h"
#include "Items/InputItemModule.h"

/// An object that slides along a straight rail under the finger, or to the far end on a tap. Its body is kinematic
/// and glides to its target a bounded step per physics step.
class RailsModule : public InputItemModule {
public:
    /// World units: the longest step per physics step.
    static constexpr float Damper = 0.2f;

    static void Describe(Fields<RailsModule>& fields);

    /// Whether the object is in the start's half of the rail.
    bool IsCloserToTheStart() const;
    void MoveToTheEnd();
    void MoveToTheStart();
    /// The point of the rail, in world space, under a finger at a screen position in pixels (z 0).
    Vector3 CalculatePosition(Vector3 touch) const;
    bool IsMoving() const { return _isMoving; }

    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
    void OnItemDragged(Item& item, PointerEvent& eventData) override;
    void OnItemTapped(Item& item, PointerEvent& eventData) override;

protected:
    /// Binds to the good and makes the object's body kinematic.
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void MoveTo(Vector3 position);

    Vector3 _startPointLocal{0}; ///< in the parent's space
    Vector3 _endPointLocal{0};
    float _inputShift = 0; ///< world units along the rail between the finger and the object
    bool _enabledTapToMove = true;
    Vector3 _startPointGlobal{0};
    Vector3 _endPointGlobal{0};
    float _railLength = 0;
    Vector3 _inputShiftVector{0};
    Vector3 _startInputGlobal{0};
    Vector3 _endInputGlobal{0};
    Vector3 _inputVector{0};
    Vector3 _newPosition{0};
    bool _isMoving = false;
};
