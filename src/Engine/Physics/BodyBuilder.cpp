/*
 * Turns rigidbody and collider records into Bullet objects and keeps them in step with their
 * components. RebuildBody gathers a body's solid colliders into one shape, works out its mass
 * frame, and applies mass, settings and filters before putting it back in the world. Triggers and
 * colliders without a body get a collision object of their own from RebuildOwn. A body's frame is
 * its principal frame, not the scene object's, so poses are converted through record.principal and
 * each collider's local transform. For triggers on a body, RebuildBody has to come before
 * RebuildOwn, which uses the local transform it stores.
 */
#include "Engine/Physics/BodyBuilder.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderShapes.h"
#include "Engine/Physics/PhysicsJoints.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float SleepSpeed = 0.2f; ///< m/s, for two seconds
constexpr float SleepSpin = 0.5f; ///< radians per second, for two seconds

/// Bullet's damping factor per second that gives the same slowing as v / (1 + drag * step) at each step.
float DampingFor(float drag, float step) {
    if (drag <= 0 || step <= 0)
        return 0;
    // Bullet scales velocity by (1 - damping)^step, and this solves for damping. Drag 1 at a step
    // of 0.02 gives 1 - 1.02^-50, about 0.63, which slows the body by 1 / 1.02 per step.
    return std::clamp(1 - std::pow(1 + drag * step, -1 / step), 0.0f, 1.0f);
}

} // namespace

BodyBuilder::BodyBuilder(btDiscreteDynamicsWorld& world, const PhysicsSystem& system, ColliderShapes& shapes,
                         PhysicsJoints& joints)
    : _world(world), _system(system), _shapes(shapes), _joints(joints) {}

void BodyBuilder::ApplySettings(PhysicsBodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    btRigidBody& body = *record.body;
    // The damping depends on the step length, so it has to be worked out again when the step
    // changes.
    float step = _dampingStep > 0 ? _dampingStep : World::PhysicsStep;
    body.setDamping(DampingFor(rigidbody.Drag(), step), DampingFor(rigidbody.AngularDrag(), step));
    // A factor of 0 cancels motion on that axis and 1 leaves it free.
    Freeze frozen = rigidbody.Frozen();
    body.setLinearFactor(btVector3(HasFreeze(frozen, Freeze::PositionX) ? 0 : 1,
                                   HasFreeze(frozen, Freeze::PositionY) ? 0 : 1,
                                   HasFreeze(frozen, Freeze::PositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3(HasFreeze(frozen, Freeze::RotationX) ? 0 : 1,
                                    HasFreeze(frozen, Freeze::RotationY) ? 0 : 1,
                                    HasFreeze(frozen, Freeze::RotationZ) ? 0 : 1));
    if (rigidbody.GetCollisionMode() == CollisionMode::Continuous) {
        // The sweep starts once a step's motion passes half the radius. The swept sphere is
        // smaller than the body, so it fits inside its narrowest width.
        body.setCcdMotionThreshold(record.radius * 0.5f);
        body.setCcdSweptSphereRadius(record.radius * 0.4f);
    } else if (rigidbody.GetCollisionMode() == CollisionMode::Discrete) {
        // A body that moves more than its own smallest width in a step may come out on the far side of a thin wall;
        // such a one sweeps its path, though only to stop at the still world (see the dispatcher).
        body.setCcdMotionThreshold(record.radius * 2);
        body.setCcdSweptSphereRadius(record.radius * 0.4f);
    } else {
        // A threshold of 0 turns Bullet's motion sweep off.
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
    }
    body.setSleepingThresholds(SleepSpeed, SleepSpin);
    int flags = body.getFlags();
    // With this flag set, Bullet leaves the body's gravity alone when it is added to the world or
    // the world's gravity changes.
    body.setFlags(rigidbody.UseGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    if (!record.kinematic)
        body.setGravity(rigidbody.UseGravity() ? ToBt(_system.Gravity()) : btVector3(0, 0, 0));
    record.proxy.detects = rigidbody.DetectCollisions();
}

void BodyBuilder::ApplyMassAndFlags(PhysicsBodyRecord& record) {
    btRigidBody& body = *record.body;
    // Keeps the flags already set and asks for the custom material callback on this body's
    // contacts.
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        // Bullet marks a body of mass 0 as static, so that bit is taken off again to leave it
        // purely kinematic.
        body.setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is kept awake so that its moves go on being noticed. The state has to
        // be forced, since the plain setter won't leave DISABLE_DEACTIVATION later.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(record.rigidbody->Mass(), record.inertia);
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Wakes a body that was kinematic or asleep, and the timer reset below gives it the full
        // time before it may sleep.
        if (body.getActivationState() == DISABLE_DEACTIVATION || body.getActivationState() == ISLAND_SLEEPING)
            body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    // The world-space tensor depends on the new inertia and on the body's rotation, which is why
    // RebuildBody sets the pose before calling this.
    body.updateInertiaTensor();
}

void BodyBuilder::AddBodyToWorld(PhysicsBodyRecord& record) {
    if (record.inWorld)
        return;
    // Bullet picks the collision group from the static and kinematic flags at this moment, so
    // ApplyMassAndFlags has to run first.
    _world.addRigidBody(record.body.get());
    record.inWorld = true;
    if (record.kinematic)
        record.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        record.body->setGravity(record.rigidbody->UseGravity() ? ToBt(_system.Gravity()) : btVector3(0, 0, 0));
    _joints.BodyAdded(record);
}

void BodyBuilder::RemoveBodyFromWorld(PhysicsBodyRecord& record) {
    if (!record.inWorld)
        return;
    // Joints are told while the body is still in the world; AddBodyToWorld mirrors this by telling
    // them last.
    _joints.BodyRemoved(record);
    _world.removeRigidBody(record.body.get());
    record.inWorld = false;
}

void BodyBuilder::UpdateBodyFilter(PhysicsBodyRecord& record) {
    PhysicsProxy& proxy = record.proxy;
    // Starts from nothing and gathers over the solids: colliders on layers 0 and 3 give layers = 1
    // | 8 = 9. A body without solids ends with empty masks.
    proxy.layers = 0;
    proxy.meets = 0;
    proxy.listening = false;
    proxy.hearsCollisions = false;
    for (PhysicsColliderRecord* solid : record.solids) {
        proxy.layers |= 1u << solid->layer;
        proxy.meets |= _system.LayerRow(solid->layer);
        proxy.listening |= solid->listening;
        proxy.hearsCollisions |= solid->hearsCollisions;
    }
    proxy.detects = record.rigidbody->DetectCollisions();
}

void BodyBuilder::UpdateOwnFilter(PhysicsColliderRecord& record) {
    PhysicsProxy& proxy = record.proxy;
    proxy.layers = 1u << record.layer;
    proxy.meets = _system.LayerRow(record.layer);
    proxy.listening = record.listening;
    proxy.hearsCollisions = record.hearsCollisions;
    // A collider without a body has no rigidbody setting to ask, so it detects.
    proxy.detects = !record.body || record.body->rigidbody->DetectCollisions();
}

void BodyBuilder::RebuildBody(PhysicsBodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    // The body leaves the world before its shapes are replaced, since the world would otherwise
    // hold a body whose old compound has been destroyed.
    RemoveBodyFromWorld(record);
    Transform& transform = rigidbody.GetTransform();
    btTransform objectPose = PoseOf(transform);
    btTransform toObject = objectPose.inverse();
    bool dynamic = !record.kinematic;

    for (PhysicsColliderRecord* member : record.solids) {
        Vector3 scale = member->collider->GetTransform().LossyScale();
        // Shapes are built with the scale baked in, so a changed scale needs a new shape just as a
        // changed collider does.
        if (member->shapeDirty || !member->shape || scale != member->builtScale)
            _shapes.Build(*member, dynamic);
        // The collider's pose relative to the rigidbody's object; the shape's own offset is
        // applied after it.
        member->relative = toObject * PoseOf(member->collider->GetTransform());
    }

    btCollisionShape* shape = nullptr;
    record.compound.reset();
    if (record.solids.size() == 1) {
        PhysicsColliderRecord& only = *record.solids[0];
        // A lone shape is used without a compound, so the body takes on the shape's frame and the
        // local transform is identity.
        record.principal = only.relative * only.offset;
        only.local = btTransform::getIdentity();
        shape = only.shape.get();
        shape->calculateLocalInertia(rigidbody.Mass(), record.inertia);
    } else if (!record.solids.empty()) {
        // Above 8 children, the compound gets a bounding tree to find the ones near a contact.
        record.compound = std::make_unique<btCompoundShape>(record.solids.size() > 8);
        std::vector<btScalar> masses;
        float volume = 0;
        for (PhysicsColliderRecord* member : record.solids)
            volume += member->volume;
        for (PhysicsColliderRecord* member : record.solids) {
            record.compound->addChildShape(member->relative * member->offset, member->shape.get());
            // Mass is shared by volume: a mass of 6 over volumes 1 and 2 gives 2 and 4. If the
            // volumes add up to zero, the shares are equal.
            masses.push_back(volume > 0 ? rigidbody.Mass() * member->volume / volume
                                        : rigidbody.Mass() / float(record.solids.size()));
        }
        btTransform principal;
        btVector3 inertia;
        // Yields the centre of mass and principal axes but leaves the children in place, so the
        // loop below moves them into that frame.
        record.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        record.principal = principal;
        btTransform toPrincipal = principal.inverse();
        for (int i = 0; i < record.compound->getNumChildShapes(); ++i) {
            // Child i belongs to solid i because the children were added in that order.
            PhysicsColliderRecord& member = *record.solids[size_t(i)];
            member.local = toPrincipal * member.relative * member.offset;
            // Passing false puts off the bounds update, which is done once after the loop.
            record.compound->updateChildTransform(i, member.local, false);
        }
        record.compound->recalculateLocalAabb();
        record.inertia = inertia;
        shape = record.compound.get();
    } else {
        // A body without solids still needs a shape to be added to the world, so it gets an empty
        // one and a made-up inertia of a tenth of its mass.
        if (!record.empty)
            record.empty = std::make_unique<btEmptyShape>();
        record.principal = btTransform::getIdentity();
        float moment = rigidbody.Mass() * 0.1f;
        record.inertia = btVector3(moment, moment, moment);
        shape = record.empty.get();
    }
    for (int axis = 0; axis < 3; ++axis)
        record.inertia[axis] = std::max(record.inertia[axis], rigidbody.Mass() * 1e-8f);

    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    btVector3 extent = (high - low) / 2;
    // Half the narrowest side of the shape's box, used for the sweep limits in ApplySettings. A
    // box of 2 by 1 by 0.4 gives 0.2, so a discrete body sweeps beyond 0.4 a step and a continuous
    // one beyond 0.1.
    record.radius = std::max(std::min({extent.x(), extent.y(), extent.z()}), MinExtent);
    record.body->setCollisionShape(shape);

    btTransform toPrincipal = record.principal.inverse();
    for (PhysicsColliderRecord* trigger : record.triggers) {
        if (trigger->shapeDirty || !trigger->shape ||
            trigger->collider->GetTransform().LossyScale() != trigger->builtScale)
            _shapes.Build(*trigger, false);
        trigger->relative = toObject * PoseOf(trigger->collider->GetTransform());
        // Triggers stay out of the shape and the mass, but are stored relative to the same
        // principal frame so they can follow the body.
        trigger->local = toPrincipal * trigger->relative * trigger->offset;
        // The trigger's collision object is not updated here; the mark asks for RebuildOwn.
        trigger->ownDirty = true;
    }

    btTransform bodyPose = objectPose * record.principal;
    record.body->setWorldTransform(bodyPose);
    // Bullet derives a kinematic body's velocity from the gap between this pose and the current
    // one, so both are set to avoid a false burst of speed.
    record.body->setInterpolationWorldTransform(bodyPose);
    record.written = bodyPose;
    ApplyMassAndFlags(record);
    ApplySettings(record);
    UpdateBodyFilter(record);
    // Set for a lone solid; with several there is no one collider to name, so it is null.
    record.proxy.single = record.solids.size() == 1 ? record.solids[0] : nullptr;
    AddBodyToWorld(record);
    if (!record.kinematic)
        record.body->activate(true);
    record.structureDirty = false;
}

// Moves a body to its object's present pose without rebuilding it, using the principal frame from
// the last RebuildBody. Velocities are left as they are.
void BodyBuilder::Teleport(PhysicsBodyRecord& record) {
    Transform& transform = record.rigidbody->GetTransform();
    btTransform bodyPose = PoseOf(transform) * record.principal;
    record.body->setWorldTransform(bodyPose);
    record.body->setInterpolationWorldTransform(bodyPose);
    record.written = bodyPose;
    // The bounds are refreshed at once, so the broadphase doesn't go on using the old place until
    // the next step.
    if (record.inWorld)
        _world.updateSingleAabb(record.body.get());
    if (!record.kinematic)
        record.body->activate(true);
    // Previous and current are made equal, so blending between them can't draw the body sliding
    // along the jump.
    record.previousPosition = record.currentPosition = transform.Position();
    record.previousRotation = record.currentRotation = transform.Rotation();
    // Triggers that have no object yet are marked for RebuildOwn; the others keep their mark, and
    // PlaceTriggers moves them.
    for (PhysicsColliderRecord* trigger : record.triggers)
        trigger->ownDirty = trigger->ownDirty || !trigger->object;
}

void BodyBuilder::PlaceTriggers(PhysicsBodyRecord& record) {
    const btTransform& pose = record.body->getWorldTransform();
    for (PhysicsColliderRecord* trigger : record.triggers) {
        // No broadphase handle means the object isn't in the world, so it has no bounds to update.
        if (!trigger->object || !trigger->object->getBroadphaseHandle())
            continue;
        trigger->object->setWorldTransform(pose * trigger->local);
        _world.updateSingleAabb(trigger->object.get());
    }
}

void BodyBuilder::MarkRecorded(PhysicsBodyRecord& record) {
    Transform& transform = record.rigidbody->GetTransform();
    // Called for its effect, as the result is dropped; it comes before the version is read, and
    // the colliders below follow the same order.
    transform.LocalToWorld();
    record.poseVersion = transform.PoseVersion();
    for (auto* list : {&record.solids, &record.triggers})
        for (PhysicsColliderRecord* member : *list) {
            Transform& own = member->collider->GetTransform();
            own.LocalToWorld();
            member->poseVersion = own.PoseVersion();
        }
}

void BodyBuilder::RebuildOwn(PhysicsColliderRecord& record) {
    record.ownDirty = false;
    // A solid on a body is already part of the body's shape; an object of its own would make it
    // collide twice.
    bool needsOwn = !record.body || record.trigger;
    if (!needsOwn) {
        // Leaves the world but keeps the object, which can be used again if the collider loses its
        // body or becomes a trigger.
        if (record.object && record.object->getBroadphaseHandle())
            _world.removeCollisionObject(record.object.get());
        return;
    }
    // Taken out before shape and flags change, because the world sorts an object by them when it
    // is added.
    if (record.object && record.object->getBroadphaseHandle())
        _world.removeCollisionObject(record.object.get());
    Transform& transform = record.collider->GetTransform();
    if (record.shapeDirty || !record.shape || transform.LossyScale() != record.builtScale)
        _shapes.Build(record, false);
    if (!record.object)
        record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setUserPointer(&record.proxy);
    record.proxy.world = record.world;
    record.proxy.kind = record.trigger ? ProxyKind::Trigger : ProxyKind::Static;
    record.proxy.single = &record;
    record.proxy.body = record.body;
    record.proxy.id = record.id;
    UpdateOwnFilter(record);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger on a body follows it and so counts as kinematic; without a body the object is
    // static.
    flags |= record.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.setFriction(record.collider->Material().friction);
    object.setRestitution(record.collider->Material().bounce);
    if (record.body)
        object.setWorldTransform(record.body->body->getWorldTransform() * record.local);
    else
        object.setWorldTransform(PoseOf(transform) * record.offset);
    _world.addCollisionObject(&object);
    // Static and trigger objects never move by themselves; they are re-placed and re-boxed when moved.
    object.forceActivationState(ISLAND_SLEEPING);
    // Bullet can pass over sleeping objects when it refreshes bounds, so this one's box is brought
    // up to date by hand.
    _world.updateSingleAabb(&object);
}
