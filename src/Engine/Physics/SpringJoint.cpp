#include "Engine/Physics/SpringJoint.h"

REGISTER_COMPONENT(SpringJoint, Joint);

void SpringJoint::Describe(Fields<SpringJoint>& fields) {
    fields.Add("_spring", &SpringJoint::_spring);
    fields.Add("_damper", &SpringJoint::_damper);
    fields.Add("_minDistance", &SpringJoint::_minDistance);
    fields.Add("_maxDistance", &SpringJoint::_maxDistance);
    fields.Add("_connectedAnchor", &SpringJoint::_connectedAnchor);
    fields.Hidden("_connectedAnchorSet", &SpringJoint::_connectedAnchorSet);
}

void SpringJoint::SetSpring(float spring) {
    _spring = std::max(spring, 0.0f);
}

void SpringJoint::SetDamper(float damper) {
    _damper = std::max(damper, 0.0f);
}

void SpringJoint::SetRestRange(float minDistance, float maxDistance) {
    _minDistance = std::max(0.0f, std::min(minDistance, maxDistance));
    _maxDistance = std::max(minDistance, maxDistance);
}

void SpringJoint::SetConnectedAnchor(Vector3 anchor) {
    _connectedAnchor = anchor;
    _connectedAnchorSet = true;
}
