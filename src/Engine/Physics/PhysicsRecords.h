#pragma once

// Our records behind the Bullet objects of a physics world, shared by the world's parts. Only the physics
// module's source files include this header.

#include "Engine/Math/Vector.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Collider;
class PhysicsSystem;
class Rigidbody;

constexpr float MinExtent = 1e-5f; ///< no shape is thinner than this, so zero scales give no degenerate shapes
constexpr float PoseTolerance = 1e-6f;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
/// The unscaled world pose of a transform.
inline btTransform PoseOf(const Transform& transform) {
    return Pose(transform.Position(), transform.Rotation());
}
inline bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() <= PoseTolerance * PoseTolerance &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) <= PoseTolerance;
}

enum class ProxyKind { Body, Trigger, Static };

struct PhysicsColliderRecord;
struct PhysicsBodyRecord;

/// Our side of one Bullet collision object: a body, a trigger collider or a static solid collider.
struct PhysicsProxy {
    ProxyKind kind = ProxyKind::Static;
    PhysicsWorld::Impl* world = nullptr;
    PhysicsBodyRecord* body = nullptr; ///< the body it is or moves with
    PhysicsColliderRecord* single = nullptr; ///< its one collider, when it has exactly one shape
    uint32_t layers = 0; ///< bits of its colliders' layers
    uint32_t meets = 0; ///< layers that any of its colliders meets
    bool listening = false; ///< someone hears trigger calls of one of its colliders
    bool hearsCollisions = false;
    bool detects = true;
    uint64_t id = 0; ///< the instance id of its body or collider
};

struct PhysicsColliderRecord {
    Collider* collider = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    uint64_t id = 0;
    PhysicsBodyRecord* body = nullptr;
    PhysicsProxy proxy; ///< used when the collider has its own object
    std::unique_ptr<btCollisionObject> object; ///< own object: triggers and static solids
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> inner; ///< an unscaled mesh behind a scaled one
    std::unique_ptr<btTriangleMesh> mesh;
    btTransform offset = btTransform::getIdentity(); ///< shape frame in the collider object's unscaled frame
    btTransform local = btTransform::getIdentity(); ///< shape frame in its body's frame
    float volume = 0;
    Vector3 builtScale{0};
    btTransform relative = btTransform::getIdentity(); ///< collider object relative to the body object
    uint64_t poseVersion = UINT64_MAX;
    int layer = 0;
    bool trigger = false;
    bool listening = false;
    bool hearsCollisions = false;
    bool shapeDirty = true;
    bool meshDirty = true;
    bool ownDirty = true; ///< own object needs making, adding or re-adding
    bool resolve = true; ///< its body must be looked up again
    bool moved = false;
    bool hullWarned = false;
};

struct PhysicsBodyRecord {
    Rigidbody* rigidbody = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    uint64_t id = 0;
    PhysicsProxy proxy;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<PhysicsColliderRecord*> solids, triggers;
    btTransform principal = btTransform::getIdentity(); ///< body frame in the object's unscaled frame
    btVector3 inertia{1, 1, 1};
    btTransform written = btTransform::getIdentity(); ///< body pose last written to or read from the object
    uint64_t poseVersion = UINT64_MAX;
    bool structureDirty = true;
    bool inWorld = false;
    bool kinematic = false;
    bool teleported = false;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    uint64_t moveVersion = 0;
    bool movedThisStep = false;
    Vector3 previousPosition{0}, currentPosition{0};
    Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
    btVector3 stepVelocity{0, 0, 0};
    btVector3 stepSpin{0, 0, 0};
    int depth = 0;
    float radius = 0.5f;
};

inline PhysicsProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

inline PhysicsColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<PhysicsColliderRecord*>(shape->getUserPointer()) : nullptr;
}

/// The collider of a proxy that a contact or hit names by child index; nullptr when it names none.
inline PhysicsColliderRecord* ColliderOf(const PhysicsProxy& proxy, int index) {
    if (proxy.single)
        return proxy.single;
    if (proxy.kind == ProxyKind::Body && index >= 0 && size_t(index) < proxy.body->solids.size())
        return proxy.body->solids[size_t(index)];
    return nullptr;
}

/// The collider behind a wrapper, looking through compound parents.
PhysicsColliderRecord* RecordOfWrapper(const btCollisionObjectWrapper* wrapper);

/// Whether two Bullet objects may pair at all: both detect, not one body, layers that meet, and someone hears a
/// trigger or one side moves by itself.
bool ProxiesMeet(const PhysicsProxy& a, const PhysicsProxy& b);
/// Whether two colliders may overlap or touch: not of one body, layers that meet, and someone hears a trigger.
bool CollidersMeet(const PhysicsSystem& system, const PhysicsColliderRecord& a, const PhysicsColliderRecord& b);
