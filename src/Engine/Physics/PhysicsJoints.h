#pragma once

#include <memory>
#include <utility>
#include <vector>

class Joint;
class PhysicsWorld;
struct PhysicsBodyRecord;
struct PhysicsJointRecord;
class btDiscreteDynamicsWorld;

/// The joints of one physics world: hinges become Bullet constraints, springs are forces applied before each
/// step. A joint is built again when it or one of its bodies changes.
class PhysicsJoints {
public:
    /// owner: the world the joints register with; world: where their constraints go.
    PhysicsJoints(PhysicsWorld& owner, btDiscreteDynamicsWorld& world);
    ~PhysicsJoints();
    PhysicsJoints(const PhysicsJoints&) = delete;
    PhysicsJoints& operator=(const PhysicsJoints&) = delete;

    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// reframe: the pivot, axis or other body changed, so the rest pose is taken again.
    void Changed(Joint& joint, bool reframe);
    /// The hinge's angle and its speed about the axis, in degrees and degrees per second.
    std::pair<float, float> HingeState(const Joint& joint) const;

    /// The body entered the simulation: its joints, and any not yet built, are built at the next sync.
    void BodyAdded(const PhysicsBodyRecord& body);
    /// The body leaves the simulation: its constraints go until it is back.
    void BodyRemoved(const PhysicsBodyRecord& body);
    /// The body is gone for good: no joint names it any more.
    void Forget(const PhysicsBodyRecord& body);
    /// Builds the joints that changed, where their bodies are in the simulation.
    void BuildChanged();
    /// Applies the springs' forces and the hinges' spring torques for the coming step.
    void ApplyForces();
    /// Takes every constraint out and unregisters every joint, for the world's end.
    void DetachAll();

private:
    void Build(PhysicsJointRecord& record);

    PhysicsWorld& _owner;
    btDiscreteDynamicsWorld& _world;
    std::vector<std::unique_ptr<PhysicsJointRecord>> _joints;
};
