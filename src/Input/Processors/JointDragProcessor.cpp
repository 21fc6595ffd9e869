/*
 * Drags a body by a spring tied to an invisible hand. Init builds the hand with its joint switched
 * off, Grab ties the body to it, Move shifts the hand and the spring drags the body after it, and
 * Free unties the body but keeps the hand for the next grab. Before Init and after Deinit there is
 * no joint, and the other methods do nothing or return 0.
 */
#include "Input/Processors/JointDragProcessor.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace {

constexpr float HandSpring = 500;
constexpr float HandDamper = 50;
constexpr float HandSlack = 0.2f;

} // namespace

void JointDragProcessor::Init() {
    SceneObject& hand = SceneObject::Create("HandJoint");
    // Kinematic, so the spring's pull moves the held body and not the hand.
    hand.AddComponent<Rigidbody>().SetKinematic(true);
    SpringJoint& joint = hand.AddComponent<SpringJoint>();
    joint.SetStiffness(HandSpring);
    joint.SetDamping(HandDamper);
    joint.SetRestRange(HandSlack, HandSlack);
    joint.SetEnabled(false);
    _joint = &joint;
}

void JointDragProcessor::Deinit() {
    if (SpringJoint* joint = _joint.Get())
        Destroy(joint->Owner());
    _joint = nullptr;
}

void JointDragProcessor::Grab(Rigidbody& body, Vector3, Vector3 grabPoint) {
    SpringJoint* joint = _joint.Get();
    if (!joint)
        return;
    // The hand is placed before the joint is switched on; otherwise the spring would first pull
    // towards where the last drag ended.
    joint->GetTransform().SetPosition(grabPoint);
    joint->SetOtherBody(&body);
    joint->SetEnabled(true);
}

void JointDragProcessor::Move(Vector3 position) {
    if (SpringJoint* joint = _joint.Get())
        joint->GetComponent<Rigidbody>()->MovePosition(position);
}

void JointDragProcessor::Free() {
    if (SpringJoint* joint = _joint.Get()) {
        joint->SetEnabled(false);
        joint->SetOtherBody(nullptr);
    }
}

float JointDragProcessor::JointSpring() const {
    const SpringJoint* joint = _joint.Get();
    return joint ? joint->Stiffness() : 0;
}

// Lasts until Deinit, since the next Init builds a new joint with HandSpring.
void JointDragProcessor::SetJointSpring(float spring) {
    if (SpringJoint* joint = _joint.Get())
        joint->SetStiffness(spring);
}

float JointDragProcessor::Damper() const {
    const SpringJoint* joint = _joint.Get();
    return joint ? joint->Damping() : 0;
}

void JointDragProcessor::SetDamper(float damper) {
    if (SpringJoint* joint = _joint.Get())
        joint->SetDamping(damper);
}

float JointDragProcessor::MinSpringDistance() const {
    const SpringJoint* joint = _joint.Get();
    return joint ? joint->ShortestRest() : 0;
}

void JointDragProcessor::SetMinSpringDistance(float distance) {
    // The upper end is raised when needed so that the range stays ordered: from 0.2 to 0.2, a
    // distance of 0.5 gives 0.5 to 0.5, while 0.1 gives 0.1 to 0.2.
    if (SpringJoint* joint = _joint.Get())
        joint->SetRestRange(distance, std::max(distance, joint->LongestRest()));
}
