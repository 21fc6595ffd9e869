/*
 * Mirrors colliders, bodies and joints into a Bullet world, steps it and writes the results back
 * to the transforms. Most changes to a component only set dirty flags on its record; Sync later
 * turns these into Bullet shapes, objects and poses, so steps and the queries that depend on poses
 * call it first. Step then applies requested moves, caps spins, runs Bullet once and copies the
 * poses out. Pose versions stored in the records tell the world's own writes from moves made
 * elsewhere. During a step Bullet calls back into the filters here to ask which pairs may collide.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/BodyBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/ColliderShapes.h"
#include "Engine/Physics/ContactTracker.h"
#include "Engine/Physics/PhysicsJoints.h"
#include "Engine/Physics/PhysicsQueries.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

namespace {

float CombineValues(float a, float b, Combine rule) {
    switch (rule) {
    case Combine::Mean:
        return (a + b) / 2;
    case Combine::Least:
        return std::min(a, b);
    case Combine::Product:
        return a * b;
    case Combine::Greatest:
        return std::max(a, b);
    }
    // A value outside the enum falls back to the mean.
    return (a + b) / 2;
}

// Looks at the hooks of each component's type on this one object; parents and children are not
// searched.
bool Hears(const SceneObject& object, bool triggers) {
    for (auto& component : object.Components()) {
        const HookSet& hooks = component->Type().hooks;
        if (triggers ? hooks.triggers : hooks.collisions)
            return true;
    }
    return false;
}

} // namespace

// The order of the members matters. The Bullet world is built from the configuration, dispatcher,
// broadphase and solver above it, and joints, queries and builder are given the world, so each
// must come after what it uses. Destruction runs in reverse and takes the world down before its
// parts.
struct PhysicsWorld::Impl {
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
        // Length of the current step, read by getNewManifold while Bullet is stepping; Step sets
        // it beforehand.
        float step = World::PhysicsStep;
        /// What the pairs asked about are, when they are a fast body's sweep of its path in a step (the mover
        /// first): looking for contacts ahead of it, or for the first thing it would pass, where it then stops.
        enum class Sweep { None, Ahead, Stop } sweep = Sweep::None;
    };
    /// Tells the dispatcher when the pairs it is asked about are a fast body's sweep rather than contacts.
    struct SteppedWorld : btDiscreteDynamicsWorld {
        SteppedWorld(Dispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                     btCollisionConfiguration& configuration)
            : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), sweeps(dispatcher) {}
        void createPredictiveContacts(btScalar step) override;
        void integrateTransforms(btScalar step) override;
        Dispatcher& sweeps;
    };
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    Impl(PhysicsWorld& owner, PhysicsSystem& system, Scene* scene);
    ~Impl();

    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
    static bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int);

    void Sync(bool forStep);
    void Resolve(PhysicsColliderRecord& record);
    PhysicsBodyRecord* FindBody(const SceneObject& object) const;
    void Detach(PhysicsColliderRecord& record);
    void Step(float step, bool raiseContacts);
    void SortBodies();

    PhysicsWorld& owner;
    PhysicsSystem& system;
    Ref<Scene> scene;
    // Only the main world looks for contact hooks and gathers contacts.
    bool isMain;

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SteppedWorld world{dispatcher, broadphase, solver, configuration};
    PairFilter filter;
    std::vector<std::unique_ptr<PhysicsColliderRecord>> colliders;
    std::vector<std::unique_ptr<PhysicsBodyRecord>> bodies;
    ColliderShapes shapes;
    ContactTracker contacts{system};
    PhysicsJoints joints{owner, world};
    PhysicsQueries queries{world, this};
    BodyBuilder builder{world, system, shapes, joints};
    // Set when a body joins or leaves, as that can change the nearest body of any collider; the
    // next Sync clears it.
    bool resolveAll = true;
    bool bodiesUnsorted = true;
};

// Filters ----------------------------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    PhysicsColliderRecord* first = RecordOfShape(a);
    PhysicsColliderRecord* second = RecordOfShape(b);
    // Shapes that carry no record of ours, or records of different worlds, are left to Bullet.
    if (!first || !second || first->world != second->world)
        return true;
    // Two compounds may pair because one child on each side allows it, so the children are
    // compared here one by one. The callback gets no user data, hence the way to the system
    // through the record's world.
    return CollidersMeet(first->world->system, *first, *second);
}

// Gives a new contact point the friction and bounce of the two materials. Bullet calls it only
// when one of the objects has the CF_CUSTOM_MATERIAL_CALLBACK flag.
bool PhysicsWorld::Impl::ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                      const btCollisionObjectWrapper* b, int, int) {
    PhysicsColliderRecord* first = RecordOfWrapper(a);
    PhysicsColliderRecord* second = RecordOfWrapper(b);
    if (!first || !second)
        return false;
    const PhysicsMaterial& one = first->collider->Material();
    const PhysicsMaterial& two = second->collider->Material();
    // If the materials name different rules, the one later in the Combine enum wins. Frictions of
    // 0.4 and 0.8 give 0.6 by Mean and 0.32 by Product.
    point.m_combinedFriction = CombineValues(one.friction, two.friction, std::max(one.frictionRule, two.frictionRule));
    point.m_combinedRestitution = CombineValues(one.bounce, two.bounce, std::max(one.bounceRule, two.bounceRule));
    return true;
}

namespace {

/// Speculative bodies take contacts as far ahead as they travel in a step; the rest keep Bullet's reach.
void ReachAhead(btPersistentManifold& manifold, float step) {
    // The factor 1.5 below leaves a margin over the distance travelled: 30 units per second at a
    // step of 0.02 reach 0.9, not 0.6. The faster of two speculative bodies decides.
    float reach = 0;
    for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
        PhysicsProxy* proxy = ProxyOf(object);
        if (proxy && proxy->kind == ProxyKind::Body && !proxy->body->kinematic &&
            proxy->body->rigidbody->GetCollisionMode() == CollisionMode::Speculative)
            reach = std::max(reach, proxy->body->body->getLinearVelocity().length() * step * 1.5f);
    }
    // The threshold is only ever raised here, so a manifold keeps its widest reach after the body
    // slows down.
    if (reach > manifold.getContactBreakingThreshold())
        manifold.setContactBreakingThreshold(reach);
}

} // namespace

// A pair can meet for the first time in the middle of a step, after Step has widened the existing
// manifolds, so a new one gets its reach at once.
btPersistentManifold* PhysicsWorld::Impl::Dispatcher::getNewManifold(const btCollisionObject* a,
                                                                     const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    ReachAhead(*manifold, step);
    return manifold;
}

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    PhysicsProxy* first = ProxyOf(a);
    PhysicsProxy* second = ProxyOf(b);
    // Objects without a proxy of ours follow Bullet's own rules.
    if (!first || !second)
        return btCollisionDispatcher::needsCollision(a, b);
    // Trigger pairs get our own overlap pass, which needs no contact points.
    if (first->kind == ProxyKind::Trigger || second->kind == ProxyKind::Trigger)
        return false;
    if (!ProxiesMeet(*first, *second))
        return false;
    // A fast discrete body takes no contacts ahead of it, which would slow it before it hits, and stops only where
    // it would pass what stands still or is moved by hand, never other moving bodies: it lands on and meets goods
    // as it always has, and cannot come out on the far side of a thin wall.
    if (sweep != Sweep::None && first->kind == ProxyKind::Body && !first->body->kinematic &&
        first->body->rigidbody->GetCollisionMode() == CollisionMode::Discrete &&
        (sweep == Sweep::Ahead || !b->isStaticOrKinematicObject()))
        return false;
    // Two sleeping objects need no contact search; one active side is enough to ask for it.
    return a->isActive() || b->isActive();
}

void PhysicsWorld::Impl::SteppedWorld::createPredictiveContacts(btScalar step) {
    // The flag is up just for this call. If it stayed, the ordinary contact search that follows
    // would turn away pairs led by a discrete body.
    sweeps.sweep = Dispatcher::Sweep::Ahead;
    btDiscreteDynamicsWorld::createPredictiveContacts(step);
    sweeps.sweep = Dispatcher::Sweep::None;
}

void PhysicsWorld::Impl::SteppedWorld::integrateTransforms(btScalar step) {
    sweeps.sweep = Dispatcher::Sweep::Stop;
    btDiscreteDynamicsWorld::integrateTransforms(step);
    sweeps.sweep = Dispatcher::Sweep::None;
}

// The first gate for a pair. Bullet asks when two boxes begin to overlap, not at every step, so
// changed layers or listeners need the object added again; Sync marks the records dirty for that.
bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    PhysicsProxy* first = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
    PhysicsProxy* second = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
    if (!first || !second)
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    return ProxiesMeet(*first, *second);
}

// The world -------------------------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& owner, PhysicsSystem& system, Scene* scene)
    : owner(owner), system(system), scene(scene), isMain(scene == nullptr) {
    // These callbacks are global to the process. Each world assigns the same static functions,
    // which find their world through the records.
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gContactAddedCallback = &ContactAdded;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // With this off, Bullet refreshes the boxes of active objects only, so code that moves an
    // object by hand also calls updateSingleAabb.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(system.Gravity()));
}

PhysicsWorld::Impl::~Impl() {
    // Constraints refer to the rigid bodies, so they go before any body does.
    joints.DetachAll();
    for (auto& record : colliders) {
        // A broadphase handle shows that the object is in the Bullet world; one that was made but
        // not added has none.
        if (record->object && record->object->getBroadphaseHandle())
            world.removeCollisionObject(record->object.get());
        // The component may outlive this world, so it must not keep pointers to the world or to
        // the record about to be freed.
        record->collider->_world = nullptr;
        record->collider->_record = nullptr;
    }
    for (auto& body : bodies) {
        if (body->inWorld)
            world.removeRigidBody(body->body.get());
        body->rigidbody->_world = nullptr;
        body->rigidbody->_record = nullptr;
    }
}

PhysicsWorld::PhysicsWorld(PhysicsSystem& system, Scene* scene) : _impl(std::make_unique<Impl>(*this, system, scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

Scene* PhysicsWorld::GetScene() const {
    return _impl->scene.Get();
}

size_t PhysicsWorld::BodyCount() const {
    return _impl->bodies.size();
}

size_t PhysicsWorld::ColliderCount() const {
    return _impl->colliders.size();
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _impl->world.setGravity(ToBt(gravity));
    // Bullet's own call passes the gravity on to active bodies in the world. The loop also reaches
    // sleeping ones and those not in the simulation, without waking them.
    for (auto& body : _impl->bodies)
        if (body->rigidbody->UseGravity() && !body->kinematic)
            body->body->setGravity(ToBt(gravity));
}

void PhysicsWorld::LayerMatrixChanged() {
    // Layers run from 0 to 31, so -1 differs from any real one and makes the next Sync refresh the
    // filter. Until then the value must not be used as a shift.
    for (auto& record : _impl->colliders)
        record->layer = -1;
}

// Membership -------------------------------------------------------------------------------------------------------

PhysicsBodyRecord* PhysicsWorld::Impl::FindBody(const SceneObject& object) const {
    // Starts at the object itself and walks up, so the nearest body wins. A Rigidbody that is
    // unregistered or belongs to another world is passed over and the search goes on above it.
    for (const SceneObject* at = &object; at; at = at->Parent())
        for (auto& component : at->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (body->_record && body->_world == &owner)
                    return body->_record;
    return nullptr;
}

// Cuts a collider loose from its body and takes its own object out of the Bullet world. The object
// itself is kept, and ownDirty has the next Sync deal with it.
void PhysicsWorld::Impl::Detach(PhysicsColliderRecord& record) {
    if (PhysicsBodyRecord* body = record.body) {
        // Erasing from both lists makes this right even when the trigger flag has just changed.
        std::erase(body->solids, &record);
        std::erase(body->triggers, &record);
        body->structureDirty = true;
        // The body's Bullet shape may still point at this collider's shape until it rebuilds.
        shapes.Retire(record);
    }
    if (record.object && record.object->getBroadphaseHandle())
        world.removeCollisionObject(record.object.get());
    record.body = nullptr;
    record.proxy.body = nullptr;
    record.ownDirty = true;
}

void PhysicsWorld::Impl::Resolve(PhysicsColliderRecord& record) {
    // Cleared first, so a collider whose body and trigger state are unchanged is done after one
    // lookup.
    record.resolve = false;
    PhysicsBodyRecord* body = FindBody(record.collider->Owner());
    bool trigger = record.collider->IsTrigger();
    if (body == record.body && trigger == record.trigger)
        return;
    // Must run before record.body is overwritten, as it needs the old body to unlink from.
    Detach(record);
    record.trigger = trigger;
    record.body = body;
    record.proxy.body = body;
    if (body) {
        (trigger ? body->triggers : body->solids).push_back(&record);
        body->structureDirty = true;
    }
    record.ownDirty = true;
}

// Puts parents before their children: a root has depth 0, its grandchild 2. Step writes poses in
// this order, because moving a parent's transform carries its children along, and a child's own
// pose has to be written after that.
void PhysicsWorld::Impl::SortBodies() {
    if (!bodiesUnsorted)
        return;
    for (auto& body : bodies) {
        int depth = 0;
        for (SceneObject* at = body->rigidbody->Owner().Parent(); at; at = at->Parent())
            ++depth;
        body->depth = depth;
    }
    std::stable_sort(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) { return a->depth < b->depth; });
    bodiesUnsorted = false;
}

// Sync -------------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::Sync(bool forStep) {
    // The passes of Sync build on each other: colliders find their bodies, bodies are checked for
    // changed members, then rebuilt or moved, then objects of their own follow, and joints come
    // last. With forStep set, listeners are looked up again too.
    for (auto& owned : colliders) {
        PhysicsColliderRecord& record = *owned;
        const Collider& collider = *record.collider;
        const SceneObject& object = collider.Owner();
        bool filterChanged = false;
        if (object.Layer() != record.layer) {
            record.layer = object.Layer();
            filterChanged = true;
        }
        // A record starts with UINT64_MAX as its version, so a new collider counts as moved at its
        // first sync.
        record.moved = collider.GetTransform().PoseVersion() != record.poseVersion;
        if (record.moved || resolveAll || record.trigger != collider.IsTrigger())
            record.resolve = true;
        if (record.resolve)
            Resolve(record);
        if (forStep && isMain) {
            bool listening = Hears(object, true);
            bool hearsCollisions = Hears(object, false);
            // A body's object also hears for colliders on the objects below it; when both are the
            // same object, the first look was enough.
            if (record.body && &record.body->rigidbody->Owner() != &object) {
                listening = listening || Hears(record.body->rigidbody->Owner(), true);
                hearsCollisions = hearsCollisions || Hears(record.body->rigidbody->Owner(), false);
            }
            if (listening != record.listening || hearsCollisions != record.hearsCollisions) {
                record.listening = listening;
                record.hearsCollisions = hearsCollisions;
                filterChanged = true;
            }
        }
        if (filterChanged) {
            // A solid collider shares its body's Bullet object, so the whole body is rebuilt. A
            // trigger or a static solid has its own.
            if (record.body && !record.trigger)
                record.body->structureDirty = true;
            else
                record.ownDirty = true;
        }
    }
    resolveAll = false;

    for (auto& owned : bodies) {
        PhysicsBodyRecord& body = *owned;
        Transform& transform = body.rigidbody->GetTransform();
        // Step calls MarkRecorded after its own writes, so a version that still differs means
        // something else moved the transform.
        body.teleported = transform.PoseVersion() != body.poseVersion;
        if (!body.teleported && !body.structureDirty)
            continue;
        btTransform toObject = PoseOf(transform).inverse();
        for (auto* list : {&body.solids, &body.triggers})
            for (PhysicsColliderRecord* member : *list) {
                if (!member->moved && !body.structureDirty)
                    continue;
                const Transform& own = member->collider->GetTransform();
                // A body that moves takes its colliders along and their relative poses stay the
                // same, so that is a mere teleport. If a collider at offset 1 is dragged to offset
                // 2, or its scale changes, the body's shape no longer fits and is rebuilt.
                if (own.LossyScale() != member->builtScale || !SamePose(toObject * PoseOf(own), member->relative))
                    body.structureDirty = true;
            }
    }

    for (auto& owned : bodies) {
        PhysicsBodyRecord& body = *owned;
        if (body.structureDirty) {
            builder.RebuildBody(body);
            bodiesUnsorted = true;
            Transform& transform = body.rigidbody->GetTransform();
            // Previous and current start out equal, so interpolation does not draw the rebuilt
            // body sliding in from an older pose.
            body.previousPosition = body.currentPosition = transform.Position();
            body.previousRotation = body.currentRotation = transform.Rotation();
            builder.MarkRecorded(body);
        } else if (body.teleported) {
            builder.Teleport(body);
            builder.MarkRecorded(body);
        } else {
            continue;
        }
        // Reached after a rebuild or a teleport. Triggers have their own Bullet objects, which do
        // not follow the body by themselves.
        builder.PlaceTriggers(body);
    }

    for (auto& owned : colliders) {
        PhysicsColliderRecord& record = *owned;
        // True for colliders with their own Bullet object: triggers, and solids without a body.
        bool own = !record.body || record.trigger;
        if (record.ownDirty || (own && record.shapeDirty)) {
            builder.RebuildOwn(record);
        } else if (own && !record.body && record.moved) {
            // Triggers on a body were placed in the loop above, so this is for colliders without
            // one. A new scale needs a new shape; otherwise moving the object is enough.
            Transform& transform = record.collider->GetTransform();
            if (transform.LossyScale() != record.builtScale) {
                builder.RebuildOwn(record);
            } else if (record.object) {
                record.object->setWorldTransform(PoseOf(transform) * record.offset);
                world.updateSingleAabb(record.object.get());
            }
        }
        if (record.moved || !record.body) {
            Transform& transform = record.collider->GetTransform();
            transform.LocalToWorld();
            record.poseVersion = transform.PoseVersion();
        }
        record.moved = false;
    }

    // Joints connect finished bodies, so they wait until here. Retired shapes are released last,
    // when the dirty bodies that might still have pointed at them have been rebuilt.
    joints.BuildChanged();
    shapes.ReleaseRetired();
}

// Stepping ---------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::Step(float step, bool raiseContacts) {
    // A step of zero or less changes nothing, and requested moves stay pending.
    if (step <= 0)
        return;
    // The builder remembers the step length it was last given. A different one means applying the
    // settings of all bodies again.
    if (step != builder.DampingStep()) {
        builder.SetDampingStep(step);
        for (auto& body : bodies)
            builder.ApplySettings(*body);
    }
    Sync(true);
    // Has to follow Sync, which marks the order as stale whenever it rebuilds a body.
    SortBodies();

    for (auto& owned : bodies) {
        PhysicsBodyRecord& record = *owned;
        record.movedThisStep = false;
        if (!record.inWorld)
            continue;
        Transform& transform = record.rigidbody->GetTransform();
        if (record.movePosition || record.moveRotation) {
            // A requested move counts only if the transform has not changed since. Asked for at
            // version 7 and found at 8, it is dropped and the newer pose stands.
            if (record.moveVersion == transform.PoseVersion()) {
                // Whichever half was not requested is taken from the transform.
                Vector3 position = record.movePosition.value_or(transform.Position());
                Quaternion rotation = record.moveRotation.value_or(transform.Rotation());
                // Bullet keeps a body's pose at its centre of mass; principal leads there from the
                // object's frame, and its inverse leads back after the step.
                btTransform target = Pose(position, rotation) * record.principal;
                record.body->setWorldTransform(target);
                // For a kinematic body the interpolation pose stays behind on purpose: Bullet
                // works out its velocity from the difference between the two, and that velocity is
                // what pushes other bodies.
                if (!record.kinematic) {
                    record.body->setInterpolationWorldTransform(target);
                    record.body->activate(true);
                }
                world.updateSingleAabb(record.body.get());
                record.movedThisStep = true;
            }
            record.movePosition.reset();
            record.moveRotation.reset();
        }
        // Taken before the solver runs, since collisions change both values.
        record.stepVelocity = record.body->getLinearVelocity();
        record.stepSpin = record.body->getAngularVelocity();
        float cap = record.rigidbody->MaxAngularVelocity();
        // Scales the spin down without changing its axis: a cap of 7 and a spin of 14 give a
        // factor of 0.5. A zero spin never gets here, so the division is sound.
        if (!record.kinematic && record.stepSpin.length2() > cap * cap)
            record.body->setAngularVelocity(record.stepSpin * (cap / record.stepSpin.length()));
        if (!record.triggers.empty() && record.movedThisStep)
            builder.PlaceTriggers(record);
    }
    joints.ApplyForces();
    dispatcher.step = step;
    bool speculative = std::any_of(bodies.begin(), bodies.end(), [](const auto& body) {
        return !body->kinematic && body->rigidbody->GetCollisionMode() == CollisionMode::Speculative;
    });
    // Speeds change between steps, so existing manifolds are widened again each time. Without a
    // speculative body the loop is skipped.
    for (int i = 0; speculative && i < dispatcher.getNumManifolds(); ++i)
        ReachAhead(*dispatcher.getManifoldByIndexInternal(i), step);

    // With 0 as the number of substeps, Bullet takes one step of exactly this length and keeps no
    // leftover time of its own.
    world.stepSimulation(step, 0, step);

    for (auto& owned : bodies) {
        PhysicsBodyRecord& record = *owned;
        if (!record.inWorld)
            continue;
        btRigidBody& body = *record.body;
        float cap = record.rigidbody->MaxAngularVelocity();
        btVector3 spin = body.getAngularVelocity();
        // Capped a second time, as torques and contacts can raise the spin during the step.
        if (!record.kinematic && spin.length2() > cap * cap)
            body.setAngularVelocity(spin * (cap / spin.length()));
        // Shifted even for a body that stays put. Otherwise one that has just come to rest would
        // be drawn swinging between its last two poses.
        record.previousPosition = record.currentPosition;
        record.previousRotation = record.currentRotation;
        const btTransform& pose = body.getWorldTransform();
        // A body at rest leaves its transform alone, so the pose versions do not change and the
        // next Sync has no work with it.
        if (SamePose(pose, record.written) && !record.movedThisStep)
            continue;
        btTransform objectPose = pose * record.principal.inverse();
        record.written = pose;
        record.currentPosition = FromBt(objectPose.getOrigin());
        // Normalizing removes the rounding left by the matrix and quaternion conversions.
        record.currentRotation = glm::normalize(FromBt(objectPose.getRotation()));
        record.rigidbody->GetTransform().SetPositionAndRotation(record.currentPosition, record.currentRotation);
        builder.MarkRecorded(record);
        builder.PlaceTriggers(record);
    }

    // Gathered after the write-back, when the transforms already hold this step's poses.
    if (raiseContacts && isMain)
        contacts.Gather(dispatcher, broadphase);
}

void PhysicsWorld::Simulate(float step) {
    _impl->Step(step, true);
}

// Registration ------------------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    // A collider that is registered with any world is left there. For a new one just the record is
    // made: its dirty flags start out set, so the next Sync builds the Bullet side.
    if (collider._world)
        return;
    auto record = std::make_unique<PhysicsColliderRecord>();
    record->collider = &collider;
    record->world = _impl.get();
    record->id = collider.InstanceId();
    record->layer = collider.Owner().Layer();
    record->trigger = collider.IsTrigger();
    record->proxy.world = _impl.get();
    // A collider's own object holds one shape, so lookups need no child index.
    record->proxy.single = record.get();
    record->proxy.id = record->id;
    collider._world = this;
    collider._record = record.get();
    _impl->colliders.push_back(std::move(record));
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsColliderRecord* record = collider._record;
    if (!record)
        return;
    _impl->contacts.Forget(record->id);
    _impl->Detach(*record);
    // A body's proxy may name this record as its only collider until the body is rebuilt. The
    // pointer is cleared before the record is freed.
    for (auto& body : _impl->bodies)
        if (body->proxy.single == record)
            body->proxy.single = nullptr;
    std::erase_if(_impl->colliders, [record](const auto& owned) { return owned.get() == record; });
    collider._world = nullptr;
    collider._record = nullptr;
}

// Only marks the record, so several changes before the next Sync cost one rebuild. The body is
// looked up again too, because the collider may have become a trigger.
void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (PhysicsColliderRecord* record = collider._record) {
        record->shapeDirty = true;
        record->meshDirty = true;
        record->resolve = true;
        if (record->body)
            record->body->structureDirty = true;
        record->ownDirty = true;
    }
}

Rigidbody* PhysicsWorld::BodyOf(const Collider& collider) {
    // Colliders are tied to bodies during Sync, so without it the answer could be out of date.
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    return record && record->body ? record->body->rigidbody : nullptr;
}

// Unlike a collider, a body gets its Bullet object at once, so velocities and forces work before
// the first Sync. It starts with an empty shape and an inertia of a tenth of its mass per axis,
// 0.2 for a mass of 2.
void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody._world)
        return;
    auto record = std::make_unique<PhysicsBodyRecord>();
    record->rigidbody = &rigidbody;
    record->world = _impl.get();
    record->id = rigidbody.InstanceId();
    record->kinematic = rigidbody.IsKinematic();
    record->proxy.kind = ProxyKind::Body;
    record->proxy.world = _impl.get();
    record->proxy.body = record.get();
    record->proxy.id = record->id;
    record->empty = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(
        rigidbody.Mass(), nullptr, record->empty.get(),
        btVector3(rigidbody.Mass() * 0.1f, rigidbody.Mass() * 0.1f, rigidbody.Mass() * 0.1f));
    record->body = std::make_unique<btRigidBody>(info);
    // The way back from Bullet to the record, read by ProxyOf. The address stays valid when the
    // bodies are sorted, since the vector holds pointers to the records.
    record->body->setUserPointer(&record->proxy);
    record->inertia = info.m_localInertia;
    btTransform pose = PoseOf(rigidbody.GetTransform());
    record->body->setWorldTransform(pose);
    record->body->setInterpolationWorldTransform(pose);
    record->currentPosition = record->previousPosition = rigidbody.GetTransform().Position();
    record->currentRotation = record->previousRotation = rigidbody.GetTransform().Rotation();
    _impl->builder.ApplyMassAndFlags(*record);
    rigidbody._world = this;
    rigidbody._record = record.get();
    _impl->bodies.push_back(std::move(record));
    // Colliders registered earlier, on this object or below it, may now belong to this body.
    _impl->resolveAll = true;
    _impl->bodiesUnsorted = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record)
        return;
    _impl->contacts.Forget(record->id);
    // The body leaves the simulation and the joints let go of it while the record, which owns the
    // Bullet body, still exists.
    _impl->builder.RemoveBodyFromWorld(*record);
    _impl->joints.Forget(*record);
    // The members stay registered without a body. The next Sync looks for another one further up,
    // and finding none leaves them on their own.
    for (auto* list : {&record->solids, &record->triggers})
        for (PhysicsColliderRecord* member : *list) {
            if (member->object && member->object->getBroadphaseHandle())
                _impl->world.removeCollisionObject(member->object.get());
            member->body = nullptr;
            member->proxy.body = nullptr;
            member->resolve = true;
            member->ownDirty = true;
            member->shapeDirty = true;
        }
    std::erase_if(_impl->bodies, [record](const auto& owned) { return owned.get() == record; });
    _impl->resolveAll = true;
    rigidbody._world = nullptr;
    rigidbody._record = nullptr;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody, bool structure) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        // Only ever added to: a call without structure does not cancel a rebuild that is already
        // pending.
        record->structureDirty = record->structureDirty || structure;
        // Asked before the settings are applied, while the proxy may still hold the old value.
        // Triggers have their own objects and have to be added again.
        if (record->proxy.detects != rigidbody.DetectCollisions())
            for (PhysicsColliderRecord* trigger : record->triggers)
                trigger->ownDirty = true;
        _impl->builder.ApplySettings(*record);
        if (!record->kinematic)
            _impl->builder.ApplyMassAndFlags(*record);
    }
}

void PhysicsWorld::KinematicChanged(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record)
        return;
    bool wasInWorld = record->inWorld;
    // Bullet reads a body's flags when it is added, so the body is taken out before they change
    // and put back at the end if it was in.
    _impl->builder.RemoveBodyFromWorld(*record);
    record->kinematic = rigidbody.IsKinematic();
    // Bullet's triangle meshes are not meant for bodies that move dynamically, so a mesh collider
    // gets its shape built anew for the other mode. Other kinds keep theirs.
    for (PhysicsColliderRecord* solid : record->solids)
        if (solid->collider->Shape().kind == ColliderShape::Kind::Mesh) {
            solid->shapeDirty = true;
            record->structureDirty = true;
        }
    _impl->builder.ApplyMassAndFlags(*record);
    _impl->builder.ApplySettings(*record);
    if (wasInWorld)
        _impl->builder.AddBodyToWorld(*record);
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) {
    return rigidbody._record ? FromBt(rigidbody._record->body->getLinearVelocity()) : Vector3(0);
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        record->body->setLinearVelocity(ToBt(velocity));
        // Bullet does not wake a body when its velocity is set, so a sleeping one would ignore it.
        // A zero velocity leaves a sleeper asleep.
        if (!record->kinematic && glm::dot(velocity, velocity) > 0)
            record->body->activate(true);
    }
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& rigidbody) {
    return rigidbody._record ? FromBt(rigidbody._record->body->getAngularVelocity()) : Vector3(0);
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        record->body->setAngularVelocity(ToBt(velocity));
        if (!record->kinematic && glm::dot(velocity, velocity) > 0)
            record->body->activate(true);
    }
}

Vector3 PhysicsWorld::CenterOfMass(const Rigidbody& rigidbody) {
    // The centre of mass depends on the colliders, so pending changes are built first.
    _impl->Sync(false);
    PhysicsBodyRecord* record = rigidbody._record;
    return record ? FromBt(record->body->getCenterOfMassPosition()) : rigidbody.GetTransform().Position();
}

void PhysicsWorld::Push(Rigidbody& rigidbody, Vector3 force, std::optional<Vector3> point, ForceKind kind) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record || record->kinematic)
        return;
    // A push at a point needs the current centre of mass for its lever arm. A central push does
    // not, and saves the sync.
    if (point)
        _impl->Sync(false);
    btRigidBody& body = *record->body;
    btVector3 value = ToBt(force);
    // Bullet wants the point relative to the centre of mass: a centre at (0, 1, 0) and a point at
    // (0, 3, 0) give (0, 2, 0).
    btVector3 at = point ? ToBt(*point) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
    float mass = rigidbody.Mass();
    // The per-mass kinds multiply by the mass that Bullet divides out again: a value of 5 on a
    // mass of 4 is a force of 20 and an acceleration of 5. Steady kinds add up until the next
    // step, impulses change the velocity at once.
    switch (kind) {
    case ForceKind::Steady:
        point ? body.applyForce(value, at) : body.applyCentralForce(value);
        break;
    case ForceKind::SteadyPerMass:
        point ? body.applyForce(value * mass, at) : body.applyCentralForce(value * mass);
        break;
    case ForceKind::Impulse:
        point ? body.applyImpulse(value, at) : body.applyCentralImpulse(value);
        break;
    case ForceKind::ImpulsePerMass:
        point ? body.applyImpulse(value * mass, at) : body.applyCentralImpulse(value * mass);
        break;
    }
    // Applying a force does not wake a Bullet body, so it is done here.
    body.activate(true);
}

void PhysicsWorld::Turn(Rigidbody& rigidbody, Vector3 torque, ForceKind kind) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record || record->kinematic)
        return;
    btRigidBody& body = *record->body;
    btVector3 value = ToBt(torque);
    switch (kind) {
    case ForceKind::Steady:
        body.applyTorque(value);
        break;
    case ForceKind::SteadyPerMass:
        // Inverting the inverse tensor gives the inertia in world axes; multiplied by it, the
        // value becomes an angular acceleration whatever the body's shape.
        body.applyTorque(body.getInvInertiaTensorWorld().inverse() * value);
        break;
    case ForceKind::Impulse:
        body.applyTorqueImpulse(value);
        break;
    case ForceKind::ImpulsePerMass:
        // Adds the value straight to the spin, so the inertia plays no part. The angular factor
        // has to be applied by hand to keep locked axes still.
        body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

// Just stores the request; the next Step carries it out, and a later call replaces the position.
// The version is noted so that Step can tell whether the transform was changed in between.
void PhysicsWorld::MovePosition(Rigidbody& rigidbody, Vector3 position) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        record->movePosition = position;
        rigidbody.GetTransform().LocalToWorld();
        record->moveVersion = rigidbody.GetTransform().PoseVersion();
    }
}

void PhysicsWorld::MoveRotation(Rigidbody& rigidbody, Quaternion rotation) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        record->moveRotation = rotation;
        rigidbody.GetTransform().LocalToWorld();
        record->moveVersion = rigidbody.GetTransform().PoseVersion();
    }
}

bool PhysicsWorld::IsAsleep(const Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    return record && !record->kinematic && record->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetSleeping(Rigidbody& rigidbody, bool sleeping) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record || record->kinematic)
        return;
    if (sleeping) {
        // Stopped first, or the body would carry on at its old speed once woken.
        record->body->setLinearVelocity(btVector3(0, 0, 0));
        record->body->setAngularVelocity(btVector3(0, 0, 0));
        record->body->forceActivationState(ISLAND_SLEEPING);
    } else {
        // Forcing the state works whatever it was before, and activate also resets the timer that
        // sends a body to sleep.
        record->body->forceActivationState(ACTIVE_TAG);
        record->body->activate(true);
    }
}

std::pair<Vector3, Quaternion> PhysicsWorld::DrawnPose(const Rigidbody& rigidbody) {
    const Transform& transform = rigidbody.GetTransform();
    PhysicsBodyRecord* record = rigidbody._record;
    // If the transform was moved after the last recorded pose, the stored pair is out of date, and
    // the transform's own pose is drawn at once.
    if (!record || !rigidbody.IsInterpolated() || transform.PoseVersion() != record->poseVersion)
        return {transform.Position(), transform.Rotation()};
    // Blends from the previous step's pose to the latest one: x from 1 to 2 at a fraction of 0.25
    // is drawn at 1.25. The drawn pose therefore trails the simulated one by up to a step.
    float fraction = _impl->system.StepFraction();
    return {glm::mix(record->previousPosition, record->currentPosition, fraction),
            glm::slerp(record->previousRotation, record->currentRotation, fraction)};
}

void PhysicsWorld::Add(Joint& joint) {
    _impl->joints.Add(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    _impl->joints.Remove(joint);
}

void PhysicsWorld::JointChanged(Joint& joint, bool reframe) {
    _impl->joints.Changed(joint, reframe);
}

std::pair<float, float> PhysicsWorld::HingeState(const Joint& joint) {
    return _impl->joints.HingeState(joint);
}

// Queries ----------------------------------------------------------------------------------------------------------

std::optional<RayHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            TriggerHits triggers) {
    // Gathers every hit along the ray and takes the first, which is the nearest because the list
    // is sorted.
    auto hits = RaycastThrough(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastThrough(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, TriggerHits triggers) {
    // The ray is checked before Sync, so a useless one costs nothing.
    std::optional<QueryRay> ray = PhysicsQueries::Aim(origin, direction, maxDistance);
    if (!ray)
        return {};
    _impl->Sync(false);
    return _impl->queries.Through(*ray, layerMask, triggers);
}

int PhysicsWorld::RaycastInto(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                              uint32_t layerMask, TriggerHits triggers) {
    std::optional<QueryRay> ray = PhysicsQueries::Aim(origin, direction, maxDistance);
    if (!ray || hits.empty())
        return 0;
    _impl->Sync(false);
    return _impl->queries.Into(*ray, hits, layerMask, triggers);
}

std::optional<RayHit> PhysicsWorld::RaycastOne(const Collider& collider, Vector3 origin, Vector3 direction,
                                               float maxDistance) {
    std::optional<QueryRay> ray = PhysicsQueries::Aim(origin, direction, maxDistance);
    if (!ray)
        return std::nullopt;
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    // A registered collider may still have no shape after the sync; One relies on there being one.
    if (!record || !record->shape)
        return std::nullopt;
    return _impl->queries.One(*record, *ray);
}

std::pair<Vector3, Vector3> PhysicsWorld::Bounds(const Collider& collider) {
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    Vector3 position = collider.GetTransform().Position();
    // Without a shape the box has no size and lies at the object's position.
    if (!record || !record->shape)
        return {position, position};
    // The pose comes from the body for its solid colliders, else from the collider's own object,
    // else from the transform if no object was made.
    btTransform pose = record->body && !record->trigger ? record->body->body->getWorldTransform() * record->local
                       : record->object                 ? record->object->getWorldTransform()
                                                        : PoseOf(collider.GetTransform()) * record->offset;
    btVector3 low, high;
    record->shape->getAabb(pose, low, high);
    return {FromBt(low), FromBt(high)};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask,
                                                   TriggerHits triggers) {
    // Written this way round, the test turns away NaN as well as zero and negative radii.
    if (!(radius > 0))
        return {};
    _impl->Sync(false);
    return _impl->queries.Sphere(centre, radius, layerMask, triggers);
}
