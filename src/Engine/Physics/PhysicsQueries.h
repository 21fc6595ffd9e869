#pragma once

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <optional>
#include <span>
#include <vector>

struct PhysicsColliderRecord;
class btCollisionWorld;

/// A ray ready for a query: a unit direction and a length no longer than Physics::FarDistance.
struct QueryRay {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    float length = 0;
};

/// Ray casts and overlap tests over one physics world's Bullet objects; the world brings its records up to date
/// before it asks.
class PhysicsQueries {
public:
    /// world: the Bullet world searched; owner: the physics world whose objects count.
    PhysicsQueries(btCollisionWorld& world, const PhysicsWorld::Impl* owner);

    /// No ray for a zero direction or a distance that is not above 0.
    static std::optional<QueryRay> Aim(Vector3 origin, Vector3 direction, float maxDistance);

    /// Every collider the ray meets, nearest first, each once.
    std::vector<RayHit> Through(const QueryRay& ray, uint32_t layerMask, TriggerHits triggers) const;
    /// The nearest colliders the ray meets, written into hits; gives how many were written.
    int Into(const QueryRay& ray, std::span<RayHit> hits, uint32_t layerMask, TriggerHits triggers) const;
    /// Where the ray meets one collider, whatever its layer.
    std::optional<RayHit> One(PhysicsColliderRecord& record, const QueryRay& ray) const;
    /// Colliders that overlap the ball, in the order they were made.
    std::vector<Collider*> Sphere(Vector3 centre, float radius, uint32_t layerMask, TriggerHits triggers) const;

private:
    btCollisionWorld& _world;
    const PhysicsWorld::Impl* _owner;
};
