/*
 * Moves an object along a rail by separating the choice of a target from the motion towards it.
 * OnStart fixes the rail in world space, together with a copy shifted along it on which the finger
 * is measured. Drags and taps only write _newPosition and set _isMoving; OnPhysicsStep then walks
 * the body there in bounded steps and clears the flag on arrival. The positions are zero until
 * OnStart has run.
 */
#include "Items/Modules/RailsModule.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Item.h"
#include "Items/Modules/LineMeeting.h"
#include "Items/Services/IPlayCamera.h"
#include "Utilities/Extensions/VectorExtensions.h"

REGISTER_COMPONENT(RailsModule, InputItemModule);

namespace {

/// How far along the camera's ray the ray's line is taken to reach.
constexpr float RayReach = 100;
/// Squared world units below which the object has arrived.
constexpr float ArrivedSqrDistance = 1e-10f;

Vector3 ToParentSpace(const Transform& transform, Vector3 local) {
    const Transform* parent = transform.Parent();
    // Without a parent, local coordinates already are world coordinates.
    return parent ? parent->TransformPoint(local) : local;
}

} // namespace

void RailsModule::Describe(Fields<RailsModule>& fields) {
    fields.Add("_startPointLocal", &RailsModule::_startPointLocal);
    fields.Add("_endPointLocal", &RailsModule::_endPointLocal);
    fields.Add("_inputShift", &RailsModule::_inputShift);
    fields.Add("_enabledTapToMove", &RailsModule::_enabledTapToMove);
}

void RailsModule::OnCreate() {
    InputItemModule::OnCreate();
    if (Rigidbody* body = GetComponent<Rigidbody>())
        body->SetKinematic(true);
}

void RailsModule::OnStart() {
    const Transform& transform = GetTransform();
    // Converted once, so a parent that moves later does not take the rail along.
    _startPointGlobal = ToParentSpace(transform, _startPointLocal);
    _endPointGlobal = ToParentSpace(transform, _endPointLocal);
    const Vector3 rail = _endPointGlobal - _startPointGlobal;
    _railLength = Magnitude(rail);
    _inputShiftVector = Normalized(rail) * _inputShift;
    _startInputGlobal = _startPointGlobal + _inputShiftVector;
    _endInputGlobal = _endPointGlobal + _inputShiftVector;
    _inputVector = _endInputGlobal - _startInputGlobal;
    // Only a target: _isMoving is still false, so the object stays where it was placed.
    _newPosition = _startPointGlobal;
}

bool RailsModule::IsCloserToTheStart() const {
    // On a rail of length 4, a distance of 1 gives 0.25 and counts as the start's half; the exact
    // middle gives 0.5 and counts as the end's.
    return Distance(GetTransform().Position(), _startPointGlobal) / _railLength < 0.5f;
}

void RailsModule::MoveTo(Vector3 position) {
    _newPosition = position;
    _isMoving = true;
}

void RailsModule::MoveToTheEnd() {
    MoveTo(_endPointGlobal);
}

void RailsModule::MoveToTheStart() {
    MoveTo(_startPointGlobal);
}

Vector3 RailsModule::CalculatePosition(Vector3 touch) const {
    IPlayCamera* playCamera = IPlayCamera::Instance();
    const Camera* camera = playCamera ? playCamera->GetCamera() : nullptr;
    Vector3 finger(0);
    if (camera) {
        const Ray ray = camera->ScreenRay(Vector2(touch));
        finger = NearestPointOfLine(_startInputGlobal, _inputVector, ray.Origin(), ray.Direction() * RayReach);
    }
    // The shift added to the input line is taken off again. With a rail from 0 to 10 and a shift
    // of 2, the input line runs from 2 to 12, and a finger at 7 puts the object at 5.
    return Quib::Extensions::ClosestPointOnLine(finger, _startInputGlobal, _endInputGlobal) - _inputShiftVector;
}

void RailsModule::OnItemDragBegan(Item&, PointerEvent&) {
    _isMoving = true;
}

void RailsModule::OnItemDragged(Item&, PointerEvent& eventData) {
    _newPosition = CalculatePosition(Vector3(eventData.position, 0));
}

void RailsModule::OnItemTapped(Item& item, PointerEvent&) {
    // A tap that arrives during a drag must not replace the target the finger sets.
    if (!_enabledTapToMove || item.IsDragging())
        return;
    MoveTo(IsCloserToTheStart() ? _endPointGlobal : _startPointGlobal);
}

void RailsModule::OnPhysicsStep() {
    if (!_isMoving)
        return;
    const Vector3 position = GetTransform().Position();
    const Vector3 way = _newPosition - position;
    if (SqrMagnitude(way) < ArrivedSqrDistance) {
        const Item* item = GetItem();
        // While the drag lasts the motion stays on, so a finger that rests and moves again is
        // still followed.
        if (!item || !item->IsDragging())
            _isMoving = false;
        return;
    }
    // The last step lands exactly on the target instead of overshooting: from 0.5 away the steps
    // are 0.2, 0.2 and 0.1.
    const Vector3 step = Magnitude(way) > Damper ? position + Normalized(way) * Damper : _newPosition;
    if (Rigidbody* body = GetComponent<Rigidbody>())
        body->MovePosition(step);
}
