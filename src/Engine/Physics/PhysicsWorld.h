#pragma once

#include "Engine/Physics/Physics.h"

#include <memory>
#include <span>

class Scene;
class PhysicsSystem;
class Collider;
class Rigidbody;
class Joint;
enum class ForceKind;

/// One simulated world of bodies and colliders: the main one, or a scene's own. Built on demand by the
/// physics system; components join the world of their scene when enabled.
class PhysicsWorld {
public:
    /// scene: nullptr for the main world.
    PhysicsWorld(PhysicsSystem& system, Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Steps by step seconds: reads poses written since the last step, simulates, writes the moved bodies'
    /// poses back, then makes the contact calls when this is the main world.
    void Simulate(float step);

    /// As Physics::Raycast, RaycastThrough and OverlapSphere, in this world.
    std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = Physics::FarDistance,
                                  uint32_t layerMask = Physics::AllLayers, TriggerHits triggers = TriggerHits::Include);
    std::vector<RayHit> RaycastThrough(Vector3 origin, Vector3 direction, float maxDistance = Physics::FarDistance,
                                       uint32_t layerMask = Physics::AllLayers,
                                       TriggerHits triggers = TriggerHits::Include);
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask = Physics::AllLayers,
                                         TriggerHits triggers = TriggerHits::Include);
    /// As Physics::RaycastInto, in this world.
    int RaycastInto(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                    uint32_t layerMask = Physics::AllLayers, TriggerHits triggers = TriggerHits::Include);

    /// nullptr for the main world.
    Scene* GetScene() const;
    /// Bodies and colliders in the world, for checks.
    size_t BodyCount() const;
    size_t ColliderCount() const;

    struct Impl;

private:
    friend class PhysicsSystem;
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;
    friend class HingeJoint;

    void SetGravity(Vector3 gravity);
    void LayerMatrixChanged();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ColliderChanged(Collider& collider);
    std::optional<RayHit> RaycastOne(const Collider& collider, Vector3 origin, Vector3 direction, float maxDistance);
    std::pair<Vector3, Vector3> Bounds(const Collider& collider);
    Rigidbody* BodyOf(const Collider& collider);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// structure: the mass or the collision switch changed, so the body is built again.
    void BodyChanged(Rigidbody& body, bool structure);
    void KinematicChanged(Rigidbody& body);
    Vector3 Velocity(const Rigidbody& body);
    void SetVelocity(Rigidbody& body, Vector3 velocity);
    Vector3 AngularVelocity(const Rigidbody& body);
    void SetAngularVelocity(Rigidbody& body, Vector3 velocity);
    Vector3 CenterOfMass(const Rigidbody& body);
    void Push(Rigidbody& body, Vector3 force, std::optional<Vector3> point, ForceKind kind);
    void Turn(Rigidbody& body, Vector3 torque, ForceKind kind);
    void MovePosition(Rigidbody& body, Vector3 position);
    void MoveRotation(Rigidbody& body, Quaternion rotation);
    bool IsAsleep(const Rigidbody& body);
    void SetSleeping(Rigidbody& body, bool sleeping);
    std::pair<Vector3, Quaternion> DrawnPose(const Rigidbody& body);

    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// reframe: the pivot, axis or other body changed, so the rest pose is taken again.
    void JointChanged(Joint& joint, bool reframe);
    std::pair<float, float> HingeState(const Joint& joint);

    std::unique_ptr<Impl> _impl;
};
