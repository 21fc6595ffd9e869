/*
 * Stores the spring's settings, keeping stiffness and damping from going negative.
 */
#include "Engine/Physics/SpringJoint.h"

REGISTER_COMPONENT(SpringJoint, Joint);

void SpringJoint::Describe(Fields<SpringJoint>& fields) {
    fields.Add("_stiffness", &SpringJoint::_stiffness);
    fields.Add("_damping", &SpringJoint::_damping);
    fields.Add("_shortestRest", &SpringJoint::_shortestRest);
    fields.Add("_longestRest", &SpringJoint::_longestRest);
    fields.Add("_otherPivot", &SpringJoint::_otherPivot);
    fields.Hidden("_otherPivotSet", &SpringJoint::_otherPivotSet);
}

void SpringJoint::SetStiffness(float stiffness) {
    _stiffness = std::max(stiffness, 0.0f);
}

void SpringJoint::SetDamping(float damping) {
    _damping = std::max(damping, 0.0f);
}

// Accepts the ends in either order: (3, 1) stores 1 and 3, while (-1, 2) stores 0 and 2.
void SpringJoint::SetRestRange(float shortest, float longest) {
    _shortestRest = std::max(0.0f, std::min(shortest, longest));
    _longestRest = std::max(shortest, longest);
}

void SpringJoint::SetOtherPivot(Vector3 pivot) {
    _otherPivot = pivot;
    // The flag is needed because a zero pivot is a valid choice.
    _otherPivotSet = true;
}
