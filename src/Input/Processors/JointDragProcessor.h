#pragma once

#include "Engine/Core/Object.h"
#include "Input/Processors/IDragProcessor.h"

class SpringJoint;

/// Pulls the held good on a spring from a "HandJoint" object that follows the finger.
class JointDragProcessor : public IDragProcessor {
public:
    void Init() override;
    void Deinit() override;
    /// Puts the hand at grabPoint and hangs the body on it.
    void Grab(Rigidbody& body, Vector3 position, Vector3 grabPoint) override;
    void Move(Vector3 position) override;
    void Free() override;
    void PhysicsStep() override {}

    /// Newtons per metre; 0 while inactive.
    float JointSpring() const;
    void SetJointSpring(float spring);
    /// Newton seconds per metre; 0 while inactive.
    float Damper() const;
    void SetDamper(float damper);
    /// World units within which the spring is slack; 0 while inactive.
    float MinSpringDistance() const;
    void SetMinSpringDistance(float distance);

private:
    Ref<SpringJoint> _joint;
};
