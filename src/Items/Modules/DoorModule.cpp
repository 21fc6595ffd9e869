/*
 * Steers a hinged door by moving its spring's target, leaving the swing itself to physics. A drag
 * projects the finger onto the straight line between the door's closed and opened points and maps
 * the place on that line to an angle. A tap flips between the two ends of the hinge's range.
 * OnStart must have fixed the line in the world before a drag can be measured against it.
 */
#include "Items/Modules/DoorModule.h"

#include "Engine/Physics/HingeJoint.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Modules/LineMeeting.h"
#include "Items/Services/IPlayCamera.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"
#include "Utilities/Extensions/NumericExtensions.h"

REGISTER_COMPONENT(DoorModule, InputItemModule);

namespace {

/// How far along the camera's ray the ray's line is taken to reach.
constexpr float RayReach = 100;

HingeRange RangeOf(const HingeJoint& joint) {
    return joint.Range().value_or(HingeRange{});
}

} // namespace

void DoorModule::Describe(Fields<DoorModule>& fields) {
    fields.Add("_joint", &DoorModule::_joint);
    fields.Add("_closedPointLocal", &DoorModule::_closedPointLocal);
    fields.Add("_openedPointLocal", &DoorModule::_openedPointLocal);
    fields.Add("_enabledTapToOpen", &DoorModule::_enabledTapToOpen);
}

void DoorModule::OnCreate() {
    InputItemModule::OnCreate();
    if (!_joint)
        _joint = &Quib::Extensions::GetRequiredComponent<HingeJoint>(Owner());
}

// The points are taken to world space once, as the door stands at start. Computed later, they
// would turn along with the door, and the line would shift under the finger.
void DoorModule::OnStart() {
    const Transform& transform = GetTransform();
    _closedPointGlobal = transform.TransformPoint(_closedPointLocal);
    _openedPointGlobal = transform.TransformPoint(_openedPointLocal);
    _openingRail = _openedPointGlobal - _closedPointGlobal;
    _openingRailLength = Magnitude(_openingRail);
}

// Judges by the target, not the door's present angle, so a tap during a swing turns it back. In a
// range of 0 to 90, a target of 30 gives 0.33 and counts as open; 45 gives 0.5 and counts as
// closed.
bool DoorModule::IsOpened() const {
    const HingeJoint& joint = *_joint;
    const HingeRange range = RangeOf(joint);
    const float target = joint.Spring().value_or(HingeSpring{}).target;
    return (target - range.min) / (range.max - range.min) < 0.5f;
}

void DoorModule::Open() {
    SetTargetAngle(RangeOf(*_joint).min);
}

void DoorModule::Close() {
    SetTargetAngle(RangeOf(*_joint).max);
}

void DoorModule::SetTargetAngle(float degrees) {
    HingeJoint& joint = *_joint;
    // Starts from the present spring so that its other settings survive the change of target.
    HingeSpring spring = joint.Spring().value_or(HingeSpring{});
    spring.target = degrees;
    joint.SetSpring(spring);
}

float DoorModule::CalculateDoorAngle(Vector3 touch) const {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    const Camera* camera = playCamera ? playCamera->GetCamera() : nullptr;
    const HingeRange range = RangeOf(*_joint);
    Vector3 finger(0);
    if (camera) {
        const Ray ray = camera->ScreenRay(Vector2(touch));
        finger = NearestPointOfLine(_closedPointGlobal, _openingRail, ray.Origin(), ray.Direction() * RayReach);
    }
    // Distance has no sign, so a finger past either end needs its own case. Farther from the
    // opened point than the line is long means past the closed end; farther from the closed point
    // means past the opened end.
    float fromOpen = Distance(finger, _openedPointGlobal);
    if (fromOpen > _openingRailLength)
        fromOpen = _openingRailLength;
    else if (Distance(_closedPointGlobal, finger) > _openingRailLength)
        fromOpen = 0;
    // Zero distance from the opened point is the range's minimum. With a line of length 2 and a
    // range of 0 to 90, a finger 0.5 from the opened point gives 22.5 degrees.
    return Quib::Extensions::Map(fromOpen, 0, _openingRailLength, range.min, range.max);
}

void DoorModule::OnItemDragged(Item&, PointerEvent& eventData) {
    SetTargetAngle(CalculateDoorAngle(Vector3(eventData.position, 0)));
}

void DoorModule::OnItemTapped(Item& item, PointerEvent&) {
    // A tap reported while the good is being dragged must not flip the door the finger has just
    // placed.
    if (!_enabledTapToOpen || item.IsDragging())
        return;
    if (IsOpened())
        Close();
    else
        Open();
}
