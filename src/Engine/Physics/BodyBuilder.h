#pragma once

class ColliderShapes;
class PhysicsJoints;
class PhysicsSystem;
struct PhysicsBodyRecord;
struct PhysicsColliderRecord;
class btDiscreteDynamicsWorld;

/// Makes and updates the Bullet objects of one physics world from its records: a body's compound of solid colliders,
/// its mass and settings, and the own objects of triggers and static colliders, placed where their transforms are.
class BodyBuilder {
public:
    BodyBuilder(btDiscreteDynamicsWorld& world, const PhysicsSystem& system, ColliderShapes& shapes,
                PhysicsJoints& joints);

    /// Builds the body again from its colliders and its transform's pose, and puts it in the simulation.
    void RebuildBody(PhysicsBodyRecord& body);
    /// Damping, frozen axes, continuous collision, sleep thresholds and gravity, from the Rigidbody.
    void ApplySettings(PhysicsBodyRecord& body);
    /// Mass and the kinematic flags; a dynamic body is woken.
    void ApplyMassAndFlags(PhysicsBodyRecord& body);
    void AddBodyToWorld(PhysicsBodyRecord& body);
    void RemoveBodyFromWorld(PhysicsBodyRecord& body);
    /// Makes, or takes out, the collider's own object: triggers and colliders of no body have one.
    void RebuildOwn(PhysicsColliderRecord& record);
    /// Moves the body's trigger objects to where the body is.
    void PlaceTriggers(PhysicsBodyRecord& body);
    /// Moves the body to its transform's pose without rebuilding it.
    void Teleport(PhysicsBodyRecord& body);
    /// Notes the poses of the body and its colliders as seen, so that only later writes count as teleports.
    void MarkRecorded(PhysicsBodyRecord& body);

    /// The step length, in seconds, that damping is worked out for; 0 until the first step.
    float DampingStep() const { return _dampingStep; }
    void SetDampingStep(float step) { _dampingStep = step; }

private:
    void UpdateBodyFilter(PhysicsBodyRecord& body);
    void UpdateOwnFilter(PhysicsColliderRecord& record);

    btDiscreteDynamicsWorld& _world;
    const PhysicsSystem& _system;
    ColliderShapes& _shapes;
    PhysicsJoints& _joints;
    float _dampingStep = 0;
};
