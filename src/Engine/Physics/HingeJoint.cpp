/*
 * Stores a hinge's axis, range and spring, and reports to the world the edits that its built
 * constraint depends on. Angle and speed are read back from that constraint rather than kept here.
 */
#include "Engine/Physics/HingeJoint.h"

#include "Engine/Physics/PhysicsWorld.h"

REGISTER_COMPONENT(HingeJoint, Joint);

void HingeRange::Describe(Fields<HingeRange>& fields) {
    fields.Add("min", &HingeRange::min);
    fields.Add("max", &HingeRange::max);
}

void HingeSpring::Describe(Fields<HingeSpring>& fields) {
    fields.Add("stiffness", &HingeSpring::stiffness);
    fields.Add("damping", &HingeSpring::damping);
    fields.Add("target", &HingeSpring::target);
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Add("_axis", &HingeJoint::_axis);
    fields.Add("_range", &HingeJoint::_range);
    fields.Add("_spring", &HingeJoint::_spring);
}

void HingeJoint::SetAxis(Vector3 axis) {
    _axis = axis;
    Changed(true);
}

// The limits live in the constraint, so it is built again, but the rest pose stays and the angle
// keeps its zero.
void HingeJoint::SetRange(std::optional<HingeRange> range) {
    _range = range;
    Changed(false);
}

// Needs no Changed call, because PhysicsJoints::ApplyForces reads the spring afresh whenever it
// runs.
void HingeJoint::SetSpring(std::optional<HingeSpring> spring) {
    _spring = spring;
}

float HingeJoint::Angle() const {
    return GetWorld() ? GetWorld()->HingeState(*this).first : 0.0f;
}

float HingeJoint::AngularSpeed() const {
    return GetWorld() ? GetWorld()->HingeState(*this).second : 0.0f;
}
