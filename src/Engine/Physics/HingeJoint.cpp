#include "Engine/Physics/HingeJoint.h"

#include "Engine/Physics/PhysicsWorld.h"

REGISTER_COMPONENT(HingeJoint, Joint);

void HingeLimits::Describe(Fields<HingeLimits>& fields) {
    fields.Add("min", &HingeLimits::min);
    fields.Add("max", &HingeLimits::max);
}

void HingeSpring::Describe(Fields<HingeSpring>& fields) {
    fields.Add("spring", &HingeSpring::spring);
    fields.Add("damper", &HingeSpring::damper);
    fields.Add("target", &HingeSpring::target);
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Add("_axis", &HingeJoint::_axis);
    fields.Add("_useLimits", &HingeJoint::_useLimits);
    fields.Add("_limits", &HingeJoint::_limits);
    fields.Add("_useSpring", &HingeJoint::_useSpring);
    fields.Add("_spring", &HingeJoint::_spring);
}

void HingeJoint::SetAxis(Vector3 axis) {
    _axis = axis;
    Changed();
}

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    Changed();
}

void HingeJoint::SetLimits(HingeLimits limits) {
    _limits = limits;
    Changed();
}

void HingeJoint::SetUseSpring(bool use) {
    _useSpring = use;
}

void HingeJoint::SetSpring(HingeSpring spring) {
    _spring = spring;
}

float HingeJoint::Angle() const {
    return GetWorld() ? GetWorld()->HingeState(*this).first : 0.0f;
}

float HingeJoint::AngularSpeed() const {
    return GetWorld() ? GetWorld()->HingeState(*this).second : 0.0f;
}
