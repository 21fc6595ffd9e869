/*
 * Finds the collider behind a Bullet wrapper and decides which pairs may interact. ProxiesMeet
 * compares whole Bullet objects by their joined layer bits, so it may let through a pair of which
 * CollidersMeet then turns away single colliders.
 */
#include "Engine/Physics/PhysicsRecords.h"

#include "Engine/Physics/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

PhysicsColliderRecord* RecordOfWrapper(const btCollisionObjectWrapper* wrapper) {
    for (const btCollisionObjectWrapper* at = wrapper; at; at = at->m_parent)
        if (PhysicsColliderRecord* record = RecordOfShape(at->getCollisionShape()))
            return record;
    // No shape on the way up named a collider, so the object's proxy is asked; it answers when it
    // has exactly one.
    PhysicsProxy* proxy = wrapper ? ProxyOf(wrapper->getCollisionObject()) : nullptr;
    return proxy ? proxy->single : nullptr;
}

bool ProxiesMeet(const PhysicsProxy& a, const PhysicsProxy& b) {
    if (!a.detects || !b.detects)
        return false;
    if (a.body && a.body == b.body)
        return false;
    // Testing one direction is enough while the layer matrix is symmetric, as SetLayerMatrix makes
    // it.
    if (!(a.layers & b.meets))
        return false;
    if (a.kind == ProxyKind::Trigger || b.kind == ProxyKind::Trigger)
        return a.listening || b.listening;
    bool dynamicA = a.kind == ProxyKind::Body && !a.body->kinematic;
    bool dynamicB = b.kind == ProxyKind::Body && !b.body->kinematic;
    return dynamicA || dynamicB;
}

bool CollidersMeet(const PhysicsSystem& system, const PhysicsColliderRecord& a, const PhysicsColliderRecord& b) {
    if (a.body && a.body == b.body)
        return false;
    if (!system.LayersCollide(a.layer, b.layer))
        return false;
    if (a.trigger || b.trigger)
        return a.listening || b.listening;
    return true;
}
