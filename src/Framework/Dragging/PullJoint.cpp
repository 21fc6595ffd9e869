/*
 * Draws a separate object towards this component's position on every update, or puts it there at
 * once through Sync.
 */
#include "Framework/Dragging/PullJoint.h"

#include "Engine/Math/Scalar.h"

namespace ZorvTools {

REGISTER_COMPONENT(PullJoint, Component);

namespace {

constexpr float CloseEnough = 0.01f;

} // namespace

void PullJoint::Describe(Fields<PullJoint>& fields) {
    fields.Add("_pulledObject", &PullJoint::_pulledObject);
    fields.Add("_speed", &PullJoint::_speed);
}

void PullJoint::SetSpeed(float speed) {
    _speed = Clamp(speed, MinSpeed, MaxSpeed);
}

void PullJoint::Sync() {
    if (Transform* pulled = _pulledObject.Get())
        pulled->SetPosition(GetTransform().Position());
}

void PullJoint::OnUpdate() {
    Transform* pulled = _pulledObject.Get();
    if (!pulled)
        return;
    Vector3 toJoint = GetTransform().Position() - pulled->Position();
    float distance = Magnitude(toJoint);
    // This also keeps a zero vector, which has no direction, away from Normalized.
    if (distance < CloseEnough)
        return;
    // With _speed at 0.5 a gap of 8 units shrinks to 4, then 2, then 1; at 1 the object arrives in
    // a single frame.
    pulled->SetPosition(pulled->Position() + Normalized(toJoint) * (distance * _speed));
}

} // namespace ZorvTools
