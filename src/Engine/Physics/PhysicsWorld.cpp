#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/HingeJoint.h"
#include "Engine/Physics/Joint.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

/// Calls the protected contact hooks of components; Component names it a friend.
class ContactDispatch {
public:
    static void TriggerEnter(Component& component, Collider& other) { component.OnTriggerEnter(other); }
    static void TriggerStay(Component& component, Collider& other) { component.OnTriggerStay(other); }
    static void TriggerExit(Component& component, Collider& other) { component.OnTriggerExit(other); }
    static void CollisionEnter(Component& component, const Collision& collision) {
        component.OnCollisionEnter(collision);
    }
    static void CollisionExit(Component& component, const Collision& collision) {
        component.OnCollisionExit(collision);
    }
};

namespace {

constexpr float MinExtent = 1e-5f; ///< no shape is thinner than this, so zero scales give no degenerate shapes
constexpr float BoxMargin = 0.04f;
constexpr float HullMargin = 0.01f;
constexpr float MeshMargin = 0.01f;
constexpr float TouchDistance = 0.02f; ///< solid contacts closer than this count as touching, so an impact is seen
                                       ///< in the step that resolves it, with the speed it came in at
constexpr float SleepSpeed = 0.2f; ///< m/s, for two seconds
constexpr float SleepSpin = 0.5f; ///< radians per second, for two seconds
constexpr float PoseTolerance = 1e-6f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}
/// The unscaled world pose of a transform.
btTransform PoseOf(const Transform& transform) {
    return Pose(transform.Position(), transform.Rotation());
}
bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() <= PoseTolerance * PoseTolerance &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) <= PoseTolerance;
}
Vector3 SafeScale(Vector3 scale) {
    return glm::max(glm::abs(scale), Vector3(MinExtent));
}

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
    return (a + b) / 2;
}

/// Bullet's damping factor per second that gives the same slowing as v / (1 + drag * step) at each step.
float DampingFor(float drag, float step) {
    if (drag <= 0 || step <= 0)
        return 0;
    return std::clamp(1 - std::pow(1 + drag * step, -1 / step), 0.0f, 1.0f);
}

bool Hears(const SceneObject& object, bool triggers) {
    for (auto& component : object.Components()) {
        const HookSet& hooks = component->Type().hooks;
        if (triggers ? hooks.triggers : hooks.collisions)
            return true;
    }
    return false;
}

enum class ProxyKind { Body, Trigger, Static };

} // namespace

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

struct PhysicsJointRecord {
    Joint* joint = nullptr;
    bool hinge = false;
    PhysicsBodyRecord* a = nullptr;
    PhysicsBodyRecord* b = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    bool framed = false;
    btTransform frameA = btTransform::getIdentity(); ///< in A's object frame
    btTransform frameB = btTransform::getIdentity(); ///< in B's object frame, or the world's
    bool dirty = true;
    bool warned = false;
};

namespace {

PhysicsProxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsProxy*>(object->getUserPointer()) : nullptr;
}

PhysicsColliderRecord* RecordOfShape(const btCollisionShape* shape) {
    return shape ? static_cast<PhysicsColliderRecord*>(shape->getUserPointer()) : nullptr;
}

PhysicsColliderRecord* RecordOfWrapper(const btCollisionObjectWrapper* wrapper) {
    for (const btCollisionObjectWrapper* at = wrapper; at; at = at->m_parent)
        if (PhysicsColliderRecord* record = RecordOfShape(at->getCollisionShape()))
            return record;
    PhysicsProxy* proxy = wrapper ? ProxyOf(wrapper->getCollisionObject()) : nullptr;
    return proxy ? proxy->single : nullptr;
}

} // namespace

struct PhysicsWorld::Impl {
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
        float step = World::PhysicsStep;
    };
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct TriggerPair {
        uint64_t low, high;
        Ref<Collider> first, second;
        bool operator<(const TriggerPair& other) const {
            return low != other.low ? low < other.low : high < other.high;
        }
    };
    struct ContactPair {
        uint64_t low, high;
        Ref<Collider> first, second; ///< the colliders that touched, by side
        Ref<Rigidbody> firstBody, secondBody;
        Vector3 point{0}, normal{0}, relativeVelocity{0}; ///< normal and velocity as the first side sees them
        bool operator<(const ContactPair& other) const {
            return low != other.low ? low < other.low : high < other.high;
        }
    };

    Impl(PhysicsWorld& owner, PhysicsSystem& system, Scene* scene);
    ~Impl();

    static bool ProxiesMeet(const PhysicsProxy& a, const PhysicsProxy& b);
    bool CollidersMeet(const PhysicsColliderRecord& a, const PhysicsColliderRecord& b) const;
    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
    static bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int);

    void Sync(bool forStep);
    void Resolve(PhysicsColliderRecord& record);
    PhysicsBodyRecord* FindBody(const SceneObject& object) const;
    void Detach(PhysicsColliderRecord& record);
    void BuildShape(PhysicsColliderRecord& record, bool dynamicMember);
    void RebuildBody(PhysicsBodyRecord& body);
    void ApplySettings(PhysicsBodyRecord& body);
    void ApplyMassAndFlags(PhysicsBodyRecord& body);
    void AddBodyToWorld(PhysicsBodyRecord& body);
    void RemoveBodyFromWorld(PhysicsBodyRecord& body);
    void RebuildOwn(PhysicsColliderRecord& record);
    void PlaceTriggers(PhysicsBodyRecord& body);
    void Teleport(PhysicsBodyRecord& body);
    void MarkRecorded(PhysicsBodyRecord& body);
    void UpdateBodyFilter(PhysicsBodyRecord& body);
    void UpdateOwnFilter(PhysicsColliderRecord& record);
    void ReleaseJoints(PhysicsBodyRecord& body);
    void BuildJoint(PhysicsJointRecord& joint);
    void ApplyJointForces();
    void Step(float step, bool contacts);
    void GatherContacts(float step);
    void FindOverlaps(std::vector<TriggerPair>& overlaps);
    void PurgePairs(uint64_t id);
    PhysicsColliderRecord* ColliderOf(const PhysicsProxy& proxy, int index) const;
    void SortBodies();

    PhysicsWorld& owner;
    PhysicsSystem& system;
    Ref<Scene> scene;
    bool isMain;

    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::vector<std::unique_ptr<PhysicsColliderRecord>> colliders;
    std::vector<std::unique_ptr<PhysicsBodyRecord>> bodies;
    std::vector<std::unique_ptr<PhysicsJointRecord>> joints;
    std::vector<std::unique_ptr<btCollisionShape>> graveyard; ///< shapes a body may still use until it rebuilds
    std::vector<std::unique_ptr<btTriangleMesh>> meshGraveyard;
    std::vector<TriggerPair> triggerPairs;
    std::vector<ContactPair> contactPairs;
    enum class EventKind { Enter, Stay, Exit };
    struct TriggerEvent {
        EventKind kind;
        Ref<Collider> first, second;
        size_t order;
    };
    struct ContactEvent {
        EventKind kind;
        ContactPair pair;
    };
    // A step's working lists, kept between steps so that their storage is reused.
    std::vector<TriggerPair> overlapBuffer;
    std::vector<ContactPair> touchBuffer;
    std::vector<TriggerEvent> triggerEventBuffer;
    std::vector<ContactEvent> contactEventBuffer;
    bool resolveAll = true;
    bool bodiesUnsorted = true;
    float dampingStep = 0;
};

// Filters ----------------------------------------------------------------------------------------------------------

bool PhysicsWorld::Impl::ProxiesMeet(const PhysicsProxy& a, const PhysicsProxy& b) {
    if (!a.detects || !b.detects)
        return false;
    if (a.body && a.body == b.body)
        return false;
    if (!(a.layers & b.meets))
        return false;
    if (a.kind == ProxyKind::Trigger || b.kind == ProxyKind::Trigger)
        return a.listening || b.listening;
    bool dynamicA = a.kind == ProxyKind::Body && !a.body->kinematic;
    bool dynamicB = b.kind == ProxyKind::Body && !b.body->kinematic;
    return dynamicA || dynamicB;
}

bool PhysicsWorld::Impl::CollidersMeet(const PhysicsColliderRecord& a, const PhysicsColliderRecord& b) const {
    if (a.body && a.body == b.body)
        return false;
    if (!system.LayersCollide(a.layer, b.layer))
        return false;
    if (a.trigger || b.trigger)
        return a.listening || b.listening;
    return true;
}

bool PhysicsWorld::Impl::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    PhysicsColliderRecord* first = RecordOfShape(a);
    PhysicsColliderRecord* second = RecordOfShape(b);
    if (!first || !second || first->world != second->world)
        return true;
    return first->world->CollidersMeet(*first, *second);
}

bool PhysicsWorld::Impl::ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                      const btCollisionObjectWrapper* b, int, int) {
    PhysicsColliderRecord* first = RecordOfWrapper(a);
    PhysicsColliderRecord* second = RecordOfWrapper(b);
    if (!first || !second)
        return false;
    const PhysicsMaterial& one = first->collider->Material();
    const PhysicsMaterial& two = second->collider->Material();
    point.m_combinedFriction = CombineValues(one.friction, two.friction, std::max(one.frictionRule, two.frictionRule));
    point.m_combinedRestitution = CombineValues(one.bounce, two.bounce, std::max(one.bounceRule, two.bounceRule));
    return true;
}

namespace {

/// Speculative bodies take contacts as far ahead as they travel in a step; the rest keep Bullet's reach.
void ReachAhead(btPersistentManifold& manifold, float step) {
    float reach = 0;
    for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
        PhysicsProxy* proxy = ProxyOf(object);
        if (proxy && proxy->kind == ProxyKind::Body && !proxy->body->kinematic &&
            proxy->body->rigidbody->GetCollisionMode() == CollisionMode::Speculative)
            reach = std::max(reach, proxy->body->body->getLinearVelocity().length() * step * 1.5f);
    }
    if (reach > manifold.getContactBreakingThreshold())
        manifold.setContactBreakingThreshold(reach);
}

} // namespace

btPersistentManifold* PhysicsWorld::Impl::Dispatcher::getNewManifold(const btCollisionObject* a,
                                                                     const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    ReachAhead(*manifold, step);
    return manifold;
}

bool PhysicsWorld::Impl::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    PhysicsProxy* first = ProxyOf(a);
    PhysicsProxy* second = ProxyOf(b);
    if (!first || !second)
        return btCollisionDispatcher::needsCollision(a, b);
    // Trigger pairs get our own overlap pass, which needs no contact points.
    if (first->kind == ProxyKind::Trigger || second->kind == ProxyKind::Trigger)
        return false;
    if (!ProxiesMeet(*first, *second))
        return false;
    return a->isActive() || b->isActive();
}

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
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
    gContactAddedCallback = &ContactAdded;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(system.Gravity()));
}

PhysicsWorld::Impl::~Impl() {
    for (auto& joint : joints) {
        if (joint->constraint)
            world.removeConstraint(joint->constraint.get());
        joint->joint->_world = nullptr;
        joint->joint->_record = nullptr;
    }
    for (auto& record : colliders) {
        if (record->object && record->object->getBroadphaseHandle())
            world.removeCollisionObject(record->object.get());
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
    for (auto& body : _impl->bodies)
        if (body->rigidbody->UseGravity() && !body->kinematic)
            body->body->setGravity(ToBt(gravity));
}

void PhysicsWorld::LayerMatrixChanged() {
    for (auto& record : _impl->colliders)
        record->layer = -1;
}

// Membership -------------------------------------------------------------------------------------------------------

PhysicsBodyRecord* PhysicsWorld::Impl::FindBody(const SceneObject& object) const {
    for (const SceneObject* at = &object; at; at = at->Parent())
        for (auto& component : at->Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (body->_record && body->_world == &owner)
                    return body->_record;
    return nullptr;
}

void PhysicsWorld::Impl::Detach(PhysicsColliderRecord& record) {
    if (PhysicsBodyRecord* body = record.body) {
        std::erase(body->solids, &record);
        std::erase(body->triggers, &record);
        body->structureDirty = true;
        // The body's Bullet shape may still point at this collider's shape until it rebuilds.
        if (record.shape) {
            record.shape->setUserPointer(nullptr);
            graveyard.push_back(std::move(record.shape));
        }
        if (record.inner) {
            record.inner->setUserPointer(nullptr);
            graveyard.push_back(std::move(record.inner));
        }
        if (record.mesh)
            meshGraveyard.push_back(std::move(record.mesh));
        record.shapeDirty = record.meshDirty = true;
    }
    if (record.object && record.object->getBroadphaseHandle())
        world.removeCollisionObject(record.object.get());
    record.body = nullptr;
    record.proxy.body = nullptr;
    record.ownDirty = true;
}

void PhysicsWorld::Impl::Resolve(PhysicsColliderRecord& record) {
    record.resolve = false;
    PhysicsBodyRecord* body = FindBody(record.collider->Owner());
    bool trigger = record.collider->IsTrigger();
    if (body == record.body && trigger == record.trigger)
        return;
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

// Shapes -----------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::BuildShape(PhysicsColliderRecord& record, bool dynamicMember) {
    const Collider& collider = *record.collider;
    ColliderShape description = collider.Shape();
    Vector3 signedScale = collider.GetTransform().LossyScale();
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(signedScale[axis]) < MinExtent)
            signedScale[axis] = signedScale[axis] < 0 ? -MinExtent : MinExtent;
    Vector3 scale = SafeScale(signedScale);
    Vector3 center = collider.Center() * signedScale;
    record.builtScale = collider.GetTransform().LossyScale();
    record.offset = btTransform(btQuaternion::getIdentity(), ToBt(center));
    std::unique_ptr<btCollisionShape> shape;

    bool wantsMesh = description.kind == ColliderShape::Kind::Mesh;
    if (wantsMesh && dynamicMember) {
        if (!record.hullWarned)
            Log::Warning("the mesh collider on {} moves with a dynamic body and uses its convex hull",
                         collider.Owner().Path());
        record.hullWarned = true;
        description.kind = ColliderShape::Kind::Hull;
    }
    if (wantsMesh && description.kind == ColliderShape::Kind::Mesh &&
        (!description.triangles || description.triangles->size() < 3))
        description.kind = ColliderShape::Kind::Hull;

    switch (description.kind) {
    case ColliderShape::Kind::Box: {
        Vector3 half = glm::max(glm::abs(description.size) * scale / 2.0f, Vector3(MinExtent));
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        float smallest = std::min({half.x, half.y, half.z});
        box->setMargin(std::min(BoxMargin, smallest * 0.2f));
        record.volume = 8 * half.x * half.y * half.z;
        shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere: {
        float radius = std::max(std::abs(description.radius) * std::max({scale.x, scale.y, scale.z}), MinExtent);
        shape = std::make_unique<btSphereShape>(radius);
        record.volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = description.direction;
        float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        float radius = std::max(std::abs(description.radius) * across, MinExtent);
        float length = std::max(std::abs(description.height) * scale[axis] - 2 * radius, 0.0f);
        if (axis == 0)
            shape = std::make_unique<btCapsuleShapeX>(radius, length);
        else if (axis == 2)
            shape = std::make_unique<btCapsuleShapeZ>(radius, length);
        else
            shape = std::make_unique<btCapsuleShape>(radius, length);
        record.volume = glm::pi<float>() * radius * radius * (length + 4.0f / 3.0f * radius);
        break;
    }
    case ColliderShape::Kind::Hull: {
        std::vector<btVector3> points;
        if (description.points)
            for (Vector3 point : *description.points)
                points.push_back(ToBt((point + collider.Center()) * signedScale));
        if (points.empty()) {
            shape = std::make_unique<btSphereShape>(MinExtent);
            record.volume = 0;
            break;
        }
        btVector3 low = points[0], high = points[0];
        for (const btVector3& point : points) {
            low.setMin(point);
            high.setMax(point);
        }
        btVector3 middle = (low + high) / 2;
        for (btVector3& point : points)
            point -= middle;
        record.offset = btTransform(btQuaternion::getIdentity(), middle);
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x(), int(points.size()), sizeof(btVector3));
        btVector3 extent = (high - low) / 2;
        float smallest = std::max(std::min({extent.x(), extent.y(), extent.z()}), MinExtent);
        hull->setMargin(std::min(HullMargin, smallest * 0.1f));
        record.volume =
            8 * std::max(extent.x(), MinExtent) * std::max(extent.y(), MinExtent) * std::max(extent.z(), MinExtent);
        shape = std::move(hull);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        if (record.meshDirty || !record.inner) {
            if (record.inner)
                graveyard.push_back(std::move(record.inner));
            if (record.mesh)
                meshGraveyard.push_back(std::move(record.mesh));
            record.mesh = std::make_unique<btTriangleMesh>();
            const auto& points = *description.points;
            const auto& triangles = *description.triangles;
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                if (triangles[i] >= points.size() || triangles[i + 1] >= points.size() ||
                    triangles[i + 2] >= points.size())
                    continue;
                record.mesh->addTriangle(ToBt(points[triangles[i]] + collider.Center()),
                                         ToBt(points[triangles[i + 1]] + collider.Center()),
                                         ToBt(points[triangles[i + 2]] + collider.Center()));
            }
            auto bvh = std::make_unique<btBvhTriangleMeshShape>(record.mesh.get(), true);
            bvh->setMargin(MeshMargin);
            bvh->setUserPointer(&record);
            record.inner = std::move(bvh);
            record.meshDirty = false;
        }
        record.offset = btTransform::getIdentity();
        shape = std::make_unique<btScaledBvhTriangleMeshShape>(static_cast<btBvhTriangleMeshShape*>(record.inner.get()),
                                                               ToBt(signedScale));
        record.volume = 0;
        break;
    }
    }
    shape->setUserPointer(&record);
    if (record.shape)
        graveyard.push_back(std::move(record.shape));
    record.shape = std::move(shape);
    record.shapeDirty = false;
}

// Bodies -----------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::ApplySettings(PhysicsBodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    btRigidBody& body = *record.body;
    float step = dampingStep > 0 ? dampingStep : World::PhysicsStep;
    body.setDamping(DampingFor(rigidbody.Drag(), step), DampingFor(rigidbody.AngularDrag(), step));
    Freeze frozen = rigidbody.Frozen();
    body.setLinearFactor(btVector3(HasFreeze(frozen, Freeze::PositionX) ? 0 : 1,
                                   HasFreeze(frozen, Freeze::PositionY) ? 0 : 1,
                                   HasFreeze(frozen, Freeze::PositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3(HasFreeze(frozen, Freeze::RotationX) ? 0 : 1,
                                    HasFreeze(frozen, Freeze::RotationY) ? 0 : 1,
                                    HasFreeze(frozen, Freeze::RotationZ) ? 0 : 1));
    if (rigidbody.GetCollisionMode() == CollisionMode::Continuous) {
        body.setCcdMotionThreshold(record.radius * 0.5f);
        body.setCcdSweptSphereRadius(record.radius * 0.4f);
    } else {
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
    }
    body.setSleepingThresholds(SleepSpeed, SleepSpin);
    int flags = body.getFlags();
    body.setFlags(rigidbody.UseGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    if (!record.kinematic)
        body.setGravity(rigidbody.UseGravity() ? ToBt(system.Gravity()) : btVector3(0, 0, 0));
    record.proxy.detects = rigidbody.DetectCollisions();
}

void PhysicsWorld::Impl::ApplyMassAndFlags(PhysicsBodyRecord& record) {
    btRigidBody& body = *record.body;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setMassProps(record.rigidbody->Mass(), record.inertia);
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        if (body.getActivationState() == DISABLE_DEACTIVATION || body.getActivationState() == ISLAND_SLEEPING)
            body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
    body.updateInertiaTensor();
}

void PhysicsWorld::Impl::AddBodyToWorld(PhysicsBodyRecord& record) {
    if (record.inWorld)
        return;
    world.addRigidBody(record.body.get());
    record.inWorld = true;
    if (record.kinematic)
        record.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        record.body->setGravity(record.rigidbody->UseGravity() ? ToBt(system.Gravity()) : btVector3(0, 0, 0));
    for (auto& joint : joints)
        if (joint->a == &record || joint->b == &record || !joint->constraint)
            joint->dirty = true;
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(PhysicsBodyRecord& record) {
    if (!record.inWorld)
        return;
    ReleaseJoints(record);
    world.removeRigidBody(record.body.get());
    record.inWorld = false;
}

void PhysicsWorld::Impl::ReleaseJoints(PhysicsBodyRecord& record) {
    for (auto& joint : joints)
        if (joint->a == &record || joint->b == &record) {
            if (joint->constraint) {
                world.removeConstraint(joint->constraint.get());
                joint->constraint.reset();
            }
            joint->dirty = true;
        }
}

void PhysicsWorld::Impl::UpdateBodyFilter(PhysicsBodyRecord& record) {
    PhysicsProxy& proxy = record.proxy;
    proxy.layers = 0;
    proxy.meets = 0;
    proxy.listening = false;
    proxy.hearsCollisions = false;
    for (PhysicsColliderRecord* solid : record.solids) {
        proxy.layers |= 1u << solid->layer;
        proxy.meets |= system.LayerRow(solid->layer);
        proxy.listening |= solid->listening;
        proxy.hearsCollisions |= solid->hearsCollisions;
    }
    proxy.detects = record.rigidbody->DetectCollisions();
}

void PhysicsWorld::Impl::UpdateOwnFilter(PhysicsColliderRecord& record) {
    PhysicsProxy& proxy = record.proxy;
    proxy.layers = 1u << record.layer;
    proxy.meets = system.LayerRow(record.layer);
    proxy.listening = record.listening;
    proxy.hearsCollisions = record.hearsCollisions;
    proxy.detects = !record.body || record.body->rigidbody->DetectCollisions();
}

void PhysicsWorld::Impl::RebuildBody(PhysicsBodyRecord& record) {
    Rigidbody& rigidbody = *record.rigidbody;
    RemoveBodyFromWorld(record);
    Transform& transform = rigidbody.GetTransform();
    btTransform objectPose = PoseOf(transform);
    btTransform toObject = objectPose.inverse();
    bool dynamic = !record.kinematic;

    for (PhysicsColliderRecord* member : record.solids) {
        Vector3 scale = member->collider->GetTransform().LossyScale();
        if (member->shapeDirty || !member->shape || scale != member->builtScale)
            BuildShape(*member, dynamic);
        member->relative = toObject * PoseOf(member->collider->GetTransform());
    }

    btCollisionShape* shape = nullptr;
    record.compound.reset();
    if (record.solids.size() == 1) {
        PhysicsColliderRecord& only = *record.solids[0];
        record.principal = only.relative * only.offset;
        only.local = btTransform::getIdentity();
        shape = only.shape.get();
        shape->calculateLocalInertia(rigidbody.Mass(), record.inertia);
    } else if (!record.solids.empty()) {
        record.compound = std::make_unique<btCompoundShape>(record.solids.size() > 8);
        std::vector<btScalar> masses;
        float volume = 0;
        for (PhysicsColliderRecord* member : record.solids)
            volume += member->volume;
        for (PhysicsColliderRecord* member : record.solids) {
            record.compound->addChildShape(member->relative * member->offset, member->shape.get());
            masses.push_back(volume > 0 ? rigidbody.Mass() * member->volume / volume
                                        : rigidbody.Mass() / float(record.solids.size()));
        }
        btTransform principal;
        btVector3 inertia;
        record.compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        record.principal = principal;
        btTransform toPrincipal = principal.inverse();
        for (int i = 0; i < record.compound->getNumChildShapes(); ++i) {
            PhysicsColliderRecord& member = *record.solids[size_t(i)];
            member.local = toPrincipal * member.relative * member.offset;
            record.compound->updateChildTransform(i, member.local, false);
        }
        record.compound->recalculateLocalAabb();
        record.inertia = inertia;
        shape = record.compound.get();
    } else {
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
    record.radius = std::max(std::min({extent.x(), extent.y(), extent.z()}), MinExtent);
    record.body->setCollisionShape(shape);

    btTransform toPrincipal = record.principal.inverse();
    for (PhysicsColliderRecord* trigger : record.triggers) {
        if (trigger->shapeDirty || !trigger->shape ||
            trigger->collider->GetTransform().LossyScale() != trigger->builtScale)
            BuildShape(*trigger, false);
        trigger->relative = toObject * PoseOf(trigger->collider->GetTransform());
        trigger->local = toPrincipal * trigger->relative * trigger->offset;
        trigger->ownDirty = true;
    }

    btTransform bodyPose = objectPose * record.principal;
    record.body->setWorldTransform(bodyPose);
    record.body->setInterpolationWorldTransform(bodyPose);
    record.written = bodyPose;
    ApplyMassAndFlags(record);
    ApplySettings(record);
    UpdateBodyFilter(record);
    record.proxy.single = record.solids.size() == 1 ? record.solids[0] : nullptr;
    AddBodyToWorld(record);
    if (!record.kinematic)
        record.body->activate(true);
    record.structureDirty = false;
    bodiesUnsorted = true;
}

void PhysicsWorld::Impl::Teleport(PhysicsBodyRecord& record) {
    Transform& transform = record.rigidbody->GetTransform();
    btTransform bodyPose = PoseOf(transform) * record.principal;
    record.body->setWorldTransform(bodyPose);
    record.body->setInterpolationWorldTransform(bodyPose);
    record.written = bodyPose;
    if (record.inWorld)
        world.updateSingleAabb(record.body.get());
    if (!record.kinematic)
        record.body->activate(true);
    record.previousPosition = record.currentPosition = transform.Position();
    record.previousRotation = record.currentRotation = transform.Rotation();
    for (PhysicsColliderRecord* trigger : record.triggers)
        trigger->ownDirty = trigger->ownDirty || !trigger->object;
}

void PhysicsWorld::Impl::PlaceTriggers(PhysicsBodyRecord& record) {
    const btTransform& pose = record.body->getWorldTransform();
    for (PhysicsColliderRecord* trigger : record.triggers) {
        if (!trigger->object || !trigger->object->getBroadphaseHandle())
            continue;
        trigger->object->setWorldTransform(pose * trigger->local);
        world.updateSingleAabb(trigger->object.get());
    }
}

void PhysicsWorld::Impl::MarkRecorded(PhysicsBodyRecord& record) {
    Transform& transform = record.rigidbody->GetTransform();
    transform.LocalToWorld();
    record.poseVersion = transform.PoseVersion();
    for (auto* list : {&record.solids, &record.triggers})
        for (PhysicsColliderRecord* member : *list) {
            Transform& own = member->collider->GetTransform();
            own.LocalToWorld();
            member->poseVersion = own.PoseVersion();
        }
}

void PhysicsWorld::Impl::RebuildOwn(PhysicsColliderRecord& record) {
    record.ownDirty = false;
    bool needsOwn = !record.body || record.trigger;
    if (!needsOwn) {
        if (record.object && record.object->getBroadphaseHandle())
            world.removeCollisionObject(record.object.get());
        return;
    }
    if (record.object && record.object->getBroadphaseHandle())
        world.removeCollisionObject(record.object.get());
    Transform& transform = record.collider->GetTransform();
    if (record.shapeDirty || !record.shape || transform.LossyScale() != record.builtScale)
        BuildShape(record, false);
    if (!record.object)
        record.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *record.object;
    object.setCollisionShape(record.shape.get());
    object.setUserPointer(&record.proxy);
    record.proxy.world = this;
    record.proxy.kind = record.trigger ? ProxyKind::Trigger : ProxyKind::Static;
    record.proxy.single = &record;
    record.proxy.body = record.body;
    record.proxy.id = record.id;
    UpdateOwnFilter(record);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (record.trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= record.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.setFriction(record.collider->Material().friction);
    object.setRestitution(record.collider->Material().bounce);
    if (record.body)
        object.setWorldTransform(record.body->body->getWorldTransform() * record.local);
    else
        object.setWorldTransform(PoseOf(transform) * record.offset);
    world.addCollisionObject(&object);
    // Static and trigger objects never move by themselves; they are re-placed and re-boxed when moved.
    object.forceActivationState(ISLAND_SLEEPING);
    world.updateSingleAabb(&object);
}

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
    for (auto& owned : colliders) {
        PhysicsColliderRecord& record = *owned;
        const Collider& collider = *record.collider;
        const SceneObject& object = collider.Owner();
        bool filterChanged = false;
        if (object.Layer() != record.layer) {
            record.layer = object.Layer();
            filterChanged = true;
        }
        record.moved = collider.GetTransform().PoseVersion() != record.poseVersion;
        if (record.moved || resolveAll || record.trigger != collider.IsTrigger())
            record.resolve = true;
        if (record.resolve)
            Resolve(record);
        if (forStep && isMain) {
            bool listening = Hears(object, true);
            bool hearsCollisions = Hears(object, false);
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
        body.teleported = transform.PoseVersion() != body.poseVersion;
        if (!body.teleported && !body.structureDirty)
            continue;
        btTransform toObject = PoseOf(transform).inverse();
        for (auto* list : {&body.solids, &body.triggers})
            for (PhysicsColliderRecord* member : *list) {
                if (!member->moved && !body.structureDirty)
                    continue;
                const Transform& own = member->collider->GetTransform();
                if (own.LossyScale() != member->builtScale || !SamePose(toObject * PoseOf(own), member->relative))
                    body.structureDirty = true;
            }
    }

    for (auto& owned : bodies) {
        PhysicsBodyRecord& body = *owned;
        if (body.structureDirty) {
            RebuildBody(body);
            Transform& transform = body.rigidbody->GetTransform();
            body.previousPosition = body.currentPosition = transform.Position();
            body.previousRotation = body.currentRotation = transform.Rotation();
            MarkRecorded(body);
        } else if (body.teleported) {
            Teleport(body);
            MarkRecorded(body);
        } else {
            continue;
        }
        PlaceTriggers(body);
    }

    for (auto& owned : colliders) {
        PhysicsColliderRecord& record = *owned;
        bool own = !record.body || record.trigger;
        if (record.ownDirty || (own && record.shapeDirty)) {
            RebuildOwn(record);
        } else if (own && !record.body && record.moved) {
            Transform& transform = record.collider->GetTransform();
            if (transform.LossyScale() != record.builtScale) {
                RebuildOwn(record);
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

    for (auto& joint : joints)
        if (joint->dirty)
            BuildJoint(*joint);
    graveyard.clear();
    meshGraveyard.clear();
}

// Joints -----------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::BuildJoint(PhysicsJointRecord& record) {
    if (record.constraint) {
        world.removeConstraint(record.constraint.get());
        record.constraint.reset();
    }
    Joint& joint = *record.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    record.a = own && own->_world == &owner ? own->_record : nullptr;
    Rigidbody* other = joint.OtherBody();
    record.b = other && other->_world == &owner ? other->_record : nullptr;
    if (!record.a || !record.a->inWorld || (other && (!record.b || !record.b->inWorld))) {
        if (!record.a && !record.warned) {
            Log::Warning("the joint on {} has no enabled Rigidbody on its object", joint.Owner().Path());
            record.warned = true;
        }
        record.dirty = !record.a ? false : true;
        return;
    }
    record.dirty = false;
    if (!record.framed) {
        Transform& transform = joint.GetTransform();
        Vector3 pivot = transform.TransformPoint(joint.Pivot());
        Vector3 axis(0, 0, 1);
        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            Vector3 local = hinge->Axis();
            if (glm::dot(local, local) < 1e-10f)
                local = Vector3(1, 0, 0);
            axis = glm::normalize(transform.TransformDirection(glm::normalize(local)));
        }
        btVector3 z = ToBt(axis);
        btVector3 x, y;
        btPlaneSpace1(z, x, y);
        btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        btTransform frame(basis, ToBt(pivot));
        record.frameA = PoseOf(transform).inverse() * frame;
        if (auto* spring = dynamic_cast<SpringJoint*>(&joint); spring && spring->_otherPivotSet) {
            Vector3 connected = spring->OtherPivot();
            record.frameB = btTransform(basis, ToBt(connected));
        } else {
            record.frameB = other ? PoseOf(other->GetTransform()).inverse() * frame : frame;
            if (auto* spring = dynamic_cast<SpringJoint*>(&joint)) {
                spring->_otherPivot = FromBt(record.frameB.getOrigin());
                spring->_otherPivotSet = true;
            }
        }
        record.framed = true;
    }
    auto* hinge = dynamic_cast<HingeJoint*>(&joint);
    record.hinge = hinge != nullptr;
    if (!hinge)
        return;
    btTransform inA = record.a->principal.inverse() * record.frameA;
    btTransform inB = record.b ? record.b->principal.inverse() * record.frameB : record.frameB;
    btRigidBody& bodyB = record.b ? *record.b->body : btTypedConstraint::getFixedBody();
    auto constraint = std::make_unique<btHingeConstraint>(*record.a->body, bodyB, inA, inB);
    if (std::optional<HingeRange> range = hinge->Range())
        constraint->setLimit(glm::radians(range->min), glm::radians(range->max));
    else
        constraint->setLimit(1, -1);
    world.addConstraint(constraint.get(), true);
    record.constraint = std::move(constraint);
}

void PhysicsWorld::Impl::ApplyJointForces() {
    for (auto& owned : joints) {
        PhysicsJointRecord& record = *owned;
        if (!record.a || !record.a->inWorld || record.dirty)
            continue;
        btRigidBody& a = *record.a->body;
        btRigidBody* b = record.b ? record.b->body.get() : nullptr;
        if (record.hinge) {
            auto& hinge = static_cast<HingeJoint&>(*record.joint);
            auto* constraint = static_cast<btHingeConstraint*>(record.constraint.get());
            std::optional<HingeSpring> spring = hinge.Spring();
            if (!spring || !constraint)
                continue;
            btVector3 axis = a.getWorldTransform().getBasis() * constraint->getAFrame().getBasis().getColumn(2);
            float angle = constraint->getHingeAngle();
            float speed = (a.getAngularVelocity() - (b ? b->getAngularVelocity() : btVector3(0, 0, 0))).dot(axis);
            float torque = spring->stiffness * (glm::radians(spring->target) - angle) - spring->damping * speed;
            if (std::abs(torque) < 1e-7f)
                continue;
            a.applyTorque(axis * torque);
            a.activate();
            if (b) {
                b->applyTorque(-axis * torque);
                b->activate();
            }
        } else {
            auto& spring = static_cast<SpringJoint&>(*record.joint);
            btTransform inA = record.a->principal.inverse() * record.frameA;
            btVector3 pointA = a.getWorldTransform() * inA.getOrigin();
            btVector3 pointB = b ? b->getWorldTransform() * (record.b->principal.inverse() * record.frameB).getOrigin()
                                 : record.frameB.getOrigin();
            btVector3 between = pointB - pointA;
            float distance = between.length();
            if (distance < 1e-6f)
                continue;
            btVector3 direction = between / distance;
            float stretch = distance > spring.LongestRest()    ? distance - spring.LongestRest()
                            : distance < spring.ShortestRest() ? distance - spring.ShortestRest()
                                                               : 0;
            if (stretch == 0)
                continue;
            btVector3 relativeA = pointA - a.getCenterOfMassPosition();
            btVector3 velocityA = a.getVelocityInLocalPoint(relativeA);
            btVector3 velocityB(0, 0, 0);
            if (b)
                velocityB = b->getVelocityInLocalPoint(pointB - b->getCenterOfMassPosition());
            float closing = (velocityB - velocityA).dot(direction);
            float force = spring.Stiffness() * stretch + spring.Damping() * closing;
            a.applyForce(direction * force, relativeA);
            a.activate();
            if (b) {
                b->applyForce(-direction * force, pointB - b->getCenterOfMassPosition());
                b->activate();
            }
        }
    }
}

// Stepping ---------------------------------------------------------------------------------------------------------

void PhysicsWorld::Impl::Step(float step, bool contacts) {
    if (step <= 0)
        return;
    if (step != dampingStep) {
        dampingStep = step;
        for (auto& body : bodies)
            ApplySettings(*body);
    }
    Sync(true);
    SortBodies();

    for (auto& owned : bodies) {
        PhysicsBodyRecord& record = *owned;
        record.movedThisStep = false;
        if (!record.inWorld)
            continue;
        Transform& transform = record.rigidbody->GetTransform();
        if (record.movePosition || record.moveRotation) {
            if (record.moveVersion == transform.PoseVersion()) {
                Vector3 position = record.movePosition.value_or(transform.Position());
                Quaternion rotation = record.moveRotation.value_or(transform.Rotation());
                btTransform target = Pose(position, rotation) * record.principal;
                record.body->setWorldTransform(target);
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
        record.stepVelocity = record.body->getLinearVelocity();
        record.stepSpin = record.body->getAngularVelocity();
        float cap = record.rigidbody->MaxAngularVelocity();
        if (!record.kinematic && record.stepSpin.length2() > cap * cap)
            record.body->setAngularVelocity(record.stepSpin * (cap / record.stepSpin.length()));
        if (!record.triggers.empty() && record.movedThisStep)
            PlaceTriggers(record);
    }
    ApplyJointForces();
    dispatcher.step = step;
    bool speculative = std::any_of(bodies.begin(), bodies.end(), [](const auto& body) {
        return !body->kinematic && body->rigidbody->GetCollisionMode() == CollisionMode::Speculative;
    });
    for (int i = 0; speculative && i < dispatcher.getNumManifolds(); ++i)
        ReachAhead(*dispatcher.getManifoldByIndexInternal(i), step);

    world.stepSimulation(step, 0, step);

    for (auto& owned : bodies) {
        PhysicsBodyRecord& record = *owned;
        if (!record.inWorld)
            continue;
        btRigidBody& body = *record.body;
        float cap = record.rigidbody->MaxAngularVelocity();
        btVector3 spin = body.getAngularVelocity();
        if (!record.kinematic && spin.length2() > cap * cap)
            body.setAngularVelocity(spin * (cap / spin.length()));
        record.previousPosition = record.currentPosition;
        record.previousRotation = record.currentRotation;
        const btTransform& pose = body.getWorldTransform();
        if (SamePose(pose, record.written) && !record.movedThisStep)
            continue;
        btTransform objectPose = pose * record.principal.inverse();
        record.written = pose;
        record.currentPosition = FromBt(objectPose.getOrigin());
        record.currentRotation = glm::normalize(FromBt(objectPose.getRotation()));
        record.rigidbody->GetTransform().SetPositionAndRotation(record.currentPosition, record.currentRotation);
        MarkRecorded(record);
        PlaceTriggers(record);
    }

    if (contacts && isMain)
        GatherContacts(step);
}

PhysicsColliderRecord* PhysicsWorld::Impl::ColliderOf(const PhysicsProxy& proxy, int index) const {
    if (proxy.single)
        return proxy.single;
    if (proxy.kind == ProxyKind::Body && index >= 0 && size_t(index) < proxy.body->solids.size())
        return proxy.body->solids[size_t(index)];
    return nullptr;
}

void PhysicsWorld::Impl::PurgePairs(uint64_t id) {
    std::erase_if(triggerPairs, [id](const TriggerPair& pair) { return pair.low == id || pair.high == id; });
    std::erase_if(contactPairs, [id](const ContactPair& pair) { return pair.low == id || pair.high == id; });
}

namespace {

/// A short list of components that keeps its first entries inline.
class SmallRefList {
public:
    void Add(Component* component) {
        if (_count < _inline.size())
            _inline[_count] = component;
        else
            _more.emplace_back(component);
        ++_count;
    }
    const Ref<Component>* begin() const { return _inline.data(); }
    const Ref<Component>* end() const { return _inline.data() + std::min(_count, _inline.size()); }
    const std::vector<Ref<Component>>& More() const { return _more; }

private:
    std::array<Ref<Component>, 16> _inline;
    std::vector<Ref<Component>> _more;
    size_t _count = 0;
};

template <class Call>
void RaiseTo(const SceneObject& object, const SceneObject* second, bool triggers, const char* hook, Call call) {
    // Receivers are gathered first, since a handler may add or remove components; a few fit without allocating.
    SmallRefList receivers;
    const SceneObject* objects[] = {&object, second == &object ? nullptr : second};
    for (const SceneObject* at : objects) {
        if (!at)
            continue;
        for (auto& component : at->Components()) {
            const HookSet& hooks = component->Type().hooks;
            if (triggers ? hooks.triggers : hooks.collisions)
                receivers.Add(component.get());
        }
    }
    auto raise = [&](const Ref<Component>& receiver) {
        if (Component* component = receiver.Get())
            World::Guard(*component, hook, [&] { call(*component); });
    };
    for (const Ref<Component>& receiver : receivers)
        raise(receiver);
    for (const Ref<Component>& receiver : receivers.More())
        raise(receiver);
}

} // namespace

namespace {

/// Whether two shapes overlap or touch, without working out by how much.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults results;
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), results))
        return results.distance <= a.getMargin() + b.getMargin();
    return results.status != btGjkEpaSolver2::sResults::Separated;
}

struct TriangleOverlap : btTriangleCallback {
    const btConvexShape* convex;
    btTransform convexPose; ///< in the concave shape's space
    float margin;
    bool found = false;
    void processTriangle(btVector3* corners, int, int) override {
        if (found)
            return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin);
        found = ConvexOverlap(triangle, btTransform::getIdentity(), *convex, convexPose);
    }
};

bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
    btVector3 lowA, highA, lowB, highB;
    a.getAabb(poseA, lowA, highA);
    b.getAabb(poseB, lowB, highB);
    if (!TestAabbAgainstAabb2(lowA, highA, lowB, highB))
        return false;
    if (a.isConvex() && b.isConvex())
        return ConvexOverlap(static_cast<const btConvexShape&>(a), poseA, static_cast<const btConvexShape&>(b), poseB);
    bool concaveFirst = a.isConcave();
    const btCollisionShape& concave = concaveFirst ? a : b;
    const btCollisionShape& other = concaveFirst ? b : a;
    if (!concave.isConcave() || !other.isConvex())
        return false;
    TriangleOverlap callback;
    callback.convex = static_cast<const btConvexShape*>(&other);
    callback.convexPose = (concaveFirst ? poseA : poseB).inverse() * (concaveFirst ? poseB : poseA);
    callback.margin = concave.getMargin();
    btVector3 low, high;
    other.getAabb(callback.convexPose, low, high);
    static_cast<const btConcaveShape&>(concave).processAllTriangles(&callback, low, high);
    return callback.found;
}

} // namespace

void PhysicsWorld::Impl::FindOverlaps(std::vector<TriggerPair>& overlaps) {
    struct Part {
        PhysicsColliderRecord* record;
        const btCollisionShape* shape;
        btTransform pose;
    };
    auto partsOf = [](const PhysicsProxy& proxy, const btCollisionObject& object, std::vector<Part>& parts) {
        parts.clear();
        const btCollisionShape* shape = object.getCollisionShape();
        if (proxy.single) {
            parts.push_back({proxy.single, shape, object.getWorldTransform()});
        } else if (proxy.kind == ProxyKind::Body && shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes() && size_t(i) < proxy.body->solids.size(); ++i)
                parts.push_back({proxy.body->solids[size_t(i)], compound->getChildShape(i),
                                 object.getWorldTransform() * compound->getChildTransform(i)});
        }
    };
    // Reused from step to step, so that a settled pile allocates nothing; nothing here calls out while they are in use.
    static thread_local std::vector<Part> first, second;
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        auto* objectA = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* objectB = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        PhysicsProxy* a = ProxyOf(objectA);
        PhysicsProxy* b = ProxyOf(objectB);
        if (!a || !b || (a->kind != ProxyKind::Trigger && b->kind != ProxyKind::Trigger) || !ProxiesMeet(*a, *b))
            continue;
        partsOf(*a, *objectA, first);
        partsOf(*b, *objectB, second);
        for (const Part& one : first)
            for (const Part& two : second) {
                if (!CollidersMeet(*one.record, *two.record) ||
                    !ShapesOverlap(*one.shape, one.pose, *two.shape, two.pose))
                    continue;
                bool ordered = one.record->id < two.record->id;
                PhysicsColliderRecord* low = ordered ? one.record : two.record;
                PhysicsColliderRecord* high = ordered ? two.record : one.record;
                overlaps.push_back({low->id, high->id, Ref<Collider>(low->collider), Ref<Collider>(high->collider)});
            }
    }
}

void PhysicsWorld::Impl::GatherContacts(float step) {
    std::vector<TriggerPair>& overlaps = overlapBuffer;
    overlaps.clear();
    FindOverlaps(overlaps);
    std::vector<ContactPair>& touches = touchBuffer;
    touches.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int count = manifold->getNumContacts();
        if (count == 0)
            continue;
        PhysicsProxy* a = ProxyOf(manifold->getBody0());
        PhysicsProxy* b = ProxyOf(manifold->getBody1());
        if (!a || !b)
            continue;
        if (a->kind == ProxyKind::Trigger || b->kind == ProxyKind::Trigger)
            continue;
        if (!a->hearsCollisions && !b->hearsCollisions)
            continue;
        int nearest = 0;
        for (int j = 1; j < count; ++j)
            if (manifold->getContactPoint(j).getDistance() < manifold->getContactPoint(nearest).getDistance())
                nearest = j;
        const btManifoldPoint& point = manifold->getContactPoint(nearest);
        if (point.getDistance() > TouchDistance)
            continue;
        PhysicsColliderRecord* first = ColliderOf(*a, point.m_index0);
        PhysicsColliderRecord* second = ColliderOf(*b, point.m_index1);
        if (!first || !second)
            continue;
        ContactPair pair;
        auto velocityAt = [&](const PhysicsProxy& proxy, const btVector3& at) {
            if (proxy.kind != ProxyKind::Body)
                return btVector3(0, 0, 0);
            const PhysicsBodyRecord& body = *proxy.body;
            return body.stepVelocity + body.stepSpin.cross(at - body.body->getCenterOfMassPosition());
        };
        btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2;
        btVector3 relative = velocityAt(*a, where) - velocityAt(*b, where);
        bool swap = a->id > b->id;
        pair.low = swap ? b->id : a->id;
        pair.high = swap ? a->id : b->id;
        pair.first = Ref<Collider>((swap ? second : first)->collider);
        pair.second = Ref<Collider>((swap ? first : second)->collider);
        PhysicsBodyRecord* bodyA = a->kind == ProxyKind::Body ? a->body : nullptr;
        PhysicsBodyRecord* bodyB = b->kind == ProxyKind::Body ? b->body : nullptr;
        pair.firstBody =
            Ref<Rigidbody>(swap ? (bodyB ? bodyB->rigidbody : nullptr) : (bodyA ? bodyA->rigidbody : nullptr));
        pair.secondBody =
            Ref<Rigidbody>(swap ? (bodyA ? bodyA->rigidbody : nullptr) : (bodyB ? bodyB->rigidbody : nullptr));
        pair.point = FromBt(where);
        // Bullet's normal points from B to A.
        Vector3 normal = FromBt(point.m_normalWorldOnB);
        pair.normal = swap ? -normal : normal;
        pair.relativeVelocity = swap ? -FromBt(relative) : FromBt(relative);
        touches.push_back(pair);
    }
    std::sort(overlaps.begin(), overlaps.end());
    overlaps.erase(
        std::unique(overlaps.begin(), overlaps.end(),
                    [](const TriggerPair& x, const TriggerPair& y) { return x.low == y.low && x.high == y.high; }),
        overlaps.end());
    std::sort(touches.begin(), touches.end());
    touches.erase(
        std::unique(touches.begin(), touches.end(),
                    [](const ContactPair& x, const ContactPair& y) { return x.low == y.low && x.high == y.high; }),
        touches.end());

    using Kind = EventKind;
    std::vector<TriggerEvent>& triggerEvents = triggerEventBuffer;
    std::vector<ContactEvent>& contactEvents = contactEventBuffer;
    triggerEvents.clear();
    contactEvents.clear();
    {
        size_t i = 0, j = 0;
        while (i < triggerPairs.size() || j < overlaps.size()) {
            if (j >= overlaps.size() || (i < triggerPairs.size() && triggerPairs[i] < overlaps[j])) {
                triggerEvents.push_back(
                    {Kind::Exit, triggerPairs[i].first, triggerPairs[i].second, triggerEvents.size()});
                ++i;
            } else if (i >= triggerPairs.size() || overlaps[j] < triggerPairs[i]) {
                triggerEvents.push_back({Kind::Enter, overlaps[j].first, overlaps[j].second, triggerEvents.size()});
                ++j;
            } else {
                triggerEvents.push_back({Kind::Stay, overlaps[j].first, overlaps[j].second, triggerEvents.size()});
                ++i;
                ++j;
            }
        }
    }
    {
        size_t i = 0, j = 0;
        while (i < contactPairs.size() || j < touches.size()) {
            if (j >= touches.size() || (i < contactPairs.size() && contactPairs[i] < touches[j])) {
                contactEvents.push_back({Kind::Exit, contactPairs[i]});
                ++i;
            } else if (i >= contactPairs.size() || touches[j] < contactPairs[i]) {
                contactEvents.push_back({Kind::Enter, touches[j]});
                ++j;
            } else {
                // Keep the first contact's details for the exit.
                touches[j].point = contactPairs[i].point;
                touches[j].normal = contactPairs[i].normal;
                touches[j].relativeVelocity = contactPairs[i].relativeVelocity;
                ++i;
                ++j;
            }
        }
    }
    triggerPairs.swap(overlaps);
    contactPairs.swap(touches);

    // Exits go first, then enters and stays, each in pair order.
    std::sort(triggerEvents.begin(), triggerEvents.end(), [](const TriggerEvent& a, const TriggerEvent& b) {
        return (a.kind == Kind::Exit) > (b.kind == Kind::Exit) ||
               ((a.kind == Kind::Exit) == (b.kind == Kind::Exit) && a.order < b.order);
    });
    for (const TriggerEvent& event : triggerEvents) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.first : event.second).Get();
            Collider* other = (side == 0 ? event.second : event.first).Get();
            if (!self || !other)
                break;
            Rigidbody* body = self->_record && self->_record->body ? self->_record->body->rigidbody : nullptr;
            const SceneObject* bodyObject = body ? &body->Owner() : nullptr;
            Ref<Collider> otherRef(other);
            const char* hook = event.kind == Kind::Enter  ? "trigger enter"
                               : event.kind == Kind::Stay ? "trigger stay"
                                                          : "trigger exit";
            RaiseTo(self->Owner(), bodyObject, true, hook, [&](Component& component) {
                Collider* target = otherRef.Get();
                if (!target)
                    return;
                if (event.kind == Kind::Enter)
                    ContactDispatch::TriggerEnter(component, *target);
                else if (event.kind == Kind::Stay)
                    ContactDispatch::TriggerStay(component, *target);
                else
                    ContactDispatch::TriggerExit(component, *target);
            });
        }
    }
    for (const ContactEvent& event : contactEvents) {
        if (event.kind == Kind::Stay)
            continue;
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? event.pair.first : event.pair.second).Get();
            Collider* other = (side == 0 ? event.pair.second : event.pair.first).Get();
            if (!self || !other)
                break;
            Collision collision;
            collision.collider = other;
            collision.ownCollider = self;
            collision.body = side == 0 ? event.pair.secondBody : event.pair.firstBody;
            Rigidbody* ownBody = (side == 0 ? event.pair.firstBody : event.pair.secondBody).Get();
            collision.object =
                collision.body ? Ref<SceneObject>(&collision.body->Owner()) : Ref<SceneObject>(&other->Owner());
            collision.point = event.pair.point;
            collision.normal = side == 0 ? event.pair.normal : -event.pair.normal;
            collision.relativeVelocity = side == 0 ? event.pair.relativeVelocity : -event.pair.relativeVelocity;
            const SceneObject& primary = ownBody ? ownBody->Owner() : self->Owner();
            bool enter = event.kind == Kind::Enter;
            RaiseTo(primary, &self->Owner(), false, enter ? "collision enter" : "collision exit",
                    [&](Component& component) {
                        if (enter)
                            ContactDispatch::CollisionEnter(component, collision);
                        else
                            ContactDispatch::CollisionExit(component, collision);
                    });
        }
    }
}

void PhysicsWorld::Simulate(float step) {
    _impl->Step(step, true);
}

// Registration ------------------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider._world)
        return;
    auto record = std::make_unique<PhysicsColliderRecord>();
    record->collider = &collider;
    record->world = _impl.get();
    record->id = collider.InstanceId();
    record->layer = collider.Owner().Layer();
    record->trigger = collider.IsTrigger();
    record->proxy.world = _impl.get();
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
    _impl->PurgePairs(record->id);
    _impl->Detach(*record);
    for (auto& body : _impl->bodies)
        if (body->proxy.single == record)
            body->proxy.single = nullptr;
    std::erase_if(_impl->colliders, [record](const auto& owned) { return owned.get() == record; });
    collider._world = nullptr;
    collider._record = nullptr;
}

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
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    return record && record->body ? record->body->rigidbody : nullptr;
}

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
    record->body->setUserPointer(&record->proxy);
    record->inertia = info.m_localInertia;
    btTransform pose = PoseOf(rigidbody.GetTransform());
    record->body->setWorldTransform(pose);
    record->body->setInterpolationWorldTransform(pose);
    record->currentPosition = record->previousPosition = rigidbody.GetTransform().Position();
    record->currentRotation = record->previousRotation = rigidbody.GetTransform().Rotation();
    _impl->ApplyMassAndFlags(*record);
    rigidbody._world = this;
    rigidbody._record = record.get();
    _impl->bodies.push_back(std::move(record));
    _impl->resolveAll = true;
    _impl->bodiesUnsorted = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record)
        return;
    _impl->PurgePairs(record->id);
    _impl->RemoveBodyFromWorld(*record);
    for (auto& joint : _impl->joints) {
        if (joint->a == record)
            joint->a = nullptr;
        if (joint->b == record)
            joint->b = nullptr;
        joint->dirty = joint->dirty || !joint->a;
    }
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
        record->structureDirty = record->structureDirty || structure;
        if (record->proxy.detects != rigidbody.DetectCollisions())
            for (PhysicsColliderRecord* trigger : record->triggers)
                trigger->ownDirty = true;
        _impl->ApplySettings(*record);
        if (!record->kinematic)
            _impl->ApplyMassAndFlags(*record);
    }
}

void PhysicsWorld::KinematicChanged(Rigidbody& rigidbody) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record)
        return;
    bool wasInWorld = record->inWorld;
    _impl->RemoveBodyFromWorld(*record);
    record->kinematic = rigidbody.IsKinematic();
    for (PhysicsColliderRecord* solid : record->solids)
        if (solid->collider->Shape().kind == ColliderShape::Kind::Mesh) {
            solid->shapeDirty = true;
            record->structureDirty = true;
        }
    _impl->ApplyMassAndFlags(*record);
    _impl->ApplySettings(*record);
    if (wasInWorld)
        _impl->AddBodyToWorld(*record);
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& rigidbody) {
    return rigidbody._record ? FromBt(rigidbody._record->body->getLinearVelocity()) : Vector3(0);
}

void PhysicsWorld::SetVelocity(Rigidbody& rigidbody, Vector3 velocity) {
    if (PhysicsBodyRecord* record = rigidbody._record) {
        record->body->setLinearVelocity(ToBt(velocity));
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
    _impl->Sync(false);
    PhysicsBodyRecord* record = rigidbody._record;
    return record ? FromBt(record->body->getCenterOfMassPosition()) : rigidbody.GetTransform().Position();
}

void PhysicsWorld::Push(Rigidbody& rigidbody, Vector3 force, std::optional<Vector3> point, ForceKind kind) {
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record || record->kinematic)
        return;
    if (point)
        _impl->Sync(false);
    btRigidBody& body = *record->body;
    btVector3 value = ToBt(force);
    btVector3 at = point ? ToBt(*point) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
    float mass = rigidbody.Mass();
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
        body.applyTorque(body.getInvInertiaTensorWorld().inverse() * value);
        break;
    case ForceKind::Impulse:
        body.applyTorqueImpulse(value);
        break;
    case ForceKind::ImpulsePerMass:
        body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
        break;
    }
    body.activate(true);
}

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
        record->body->setLinearVelocity(btVector3(0, 0, 0));
        record->body->setAngularVelocity(btVector3(0, 0, 0));
        record->body->forceActivationState(ISLAND_SLEEPING);
    } else {
        record->body->forceActivationState(ACTIVE_TAG);
        record->body->activate(true);
    }
}

std::pair<Vector3, Quaternion> PhysicsWorld::DrawnPose(const Rigidbody& rigidbody) {
    const Transform& transform = rigidbody.GetTransform();
    PhysicsBodyRecord* record = rigidbody._record;
    if (!record || !rigidbody.IsInterpolated() || transform.PoseVersion() != record->poseVersion)
        return {transform.Position(), transform.Rotation()};
    float fraction = _impl->system.StepFraction();
    return {glm::mix(record->previousPosition, record->currentPosition, fraction),
            glm::slerp(record->previousRotation, record->currentRotation, fraction)};
}

void PhysicsWorld::Add(Joint& joint) {
    if (joint._world)
        return;
    auto record = std::make_unique<PhysicsJointRecord>();
    record->joint = &joint;
    record->hinge = dynamic_cast<HingeJoint*>(&joint) != nullptr;
    joint._world = this;
    joint._record = record.get();
    _impl->joints.push_back(std::move(record));
}

void PhysicsWorld::Remove(Joint& joint) {
    PhysicsJointRecord* record = joint._record;
    if (!record)
        return;
    if (record->constraint)
        _impl->world.removeConstraint(record->constraint.get());
    std::erase_if(_impl->joints, [record](const auto& owned) { return owned.get() == record; });
    joint._world = nullptr;
    joint._record = nullptr;
}

void PhysicsWorld::JointChanged(Joint& joint, bool reframe) {
    if (PhysicsJointRecord* record = joint._record) {
        record->framed = record->framed && !reframe;
        record->dirty = true;
    }
}

std::pair<float, float> PhysicsWorld::HingeState(const Joint& joint) {
    PhysicsJointRecord* record = joint._record;
    if (!record || !record->constraint || !record->hinge || !record->a)
        return {0.0f, 0.0f};
    auto* constraint = static_cast<btHingeConstraint*>(record->constraint.get());
    btRigidBody& a = *record->a->body;
    btVector3 axis = a.getWorldTransform().getBasis() * constraint->getAFrame().getBasis().getColumn(2);
    btVector3 other = record->b ? record->b->body->getAngularVelocity() : btVector3(0, 0, 0);
    float speed = (a.getAngularVelocity() - other).dot(axis);
    return {glm::degrees(constraint->getHingeAngle()), glm::degrees(speed)};
}

// Queries ----------------------------------------------------------------------------------------------------------

namespace {

struct RayCollector : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    bool all;
    PhysicsWorld::Impl* world;
    struct Hit {
        PhysicsColliderRecord* record;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;
    RayCollector(uint32_t mask, bool triggers, bool all, PhysicsWorld::Impl* world)
        : mask(mask), triggers(triggers), all(all), world(world) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        PhysicsProxy* ours = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!ours || ours->world != world || !ours->detects || !(ours->layers & mask))
            return false;
        return triggers || ours->kind != ProxyKind::Trigger;
    }
    std::optional<Hit> Resolve(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) const {
        PhysicsProxy* ours = ProxyOf(result.m_collisionObject);
        int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        PhysicsColliderRecord* record = nullptr;
        if (ours->single)
            record = ours->single;
        else if (ours->kind == ProxyKind::Body && index >= 0 && size_t(index) < ours->body->solids.size())
            record = ours->body->solids[size_t(index)];
        if (!record || !((1u << record->layer) & mask))
            return std::nullopt;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return Hit{record, result.m_hitFraction, normal};
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        std::optional<Hit> hit = Resolve(result, normalInWorldSpace);
        if (!hit)
            return m_closestHitFraction;
        hits.push_back(*hit);
        if (!all)
            m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return all ? m_closestHitFraction : result.m_hitFraction;
    }
};

// Keeps the nearest few hits, one per collider, in place: a buffered ray query allocates nothing.
struct NearestRayCollector : btCollisionWorld::RayResultCallback {
    static constexpr size_t Capacity = 32;
    RayCollector filter;
    std::array<RayCollector::Hit, Capacity> hits{};
    size_t count = 0;
    size_t limit;
    NearestRayCollector(uint32_t mask, bool triggers, size_t limit, PhysicsWorld::Impl* world)
        : filter(mask, triggers, true, world), limit(std::min(limit, Capacity)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.needsCollision(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        std::optional<RayCollector::Hit> hit = filter.Resolve(result, normalInWorldSpace);
        if (!hit)
            return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        Keep(*hit);
        return m_closestHitFraction;
    }
    void Keep(const RayCollector::Hit& hit) {
        auto nearer = [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
            return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->id < b.record->id;
        };
        for (size_t i = 0; i < count; ++i) {
            if (hits[i].record != hit.record)
                continue;
            if (!nearer(hit, hits[i]))
                return;
            std::copy(hits.begin() + long(i) + 1, hits.begin() + long(count), hits.begin() + long(i));
            --count;
            break;
        }
        size_t place = 0;
        while (place < count && nearer(hits[place], hit))
            ++place;
        if (place >= limit)
            return;
        if (count == limit)
            --count;
        std::copy_backward(hits.begin() + long(place), hits.begin() + long(count), hits.begin() + long(count) + 1);
        hits[place] = hit;
        ++count;
    }
};

RayHit MakeHit(PhysicsColliderRecord& record, Vector3 origin, Vector3 direction, float length, float fraction,
               const btVector3& normal) {
    RayHit hit;
    hit.collider = record.collider;
    hit.body = record.body ? record.body->rigidbody : nullptr;
    hit.distance = fraction * length;
    hit.point = origin + direction * hit.distance;
    Vector3 unit = FromBt(normal);
    float size = glm::length(unit);
    hit.normal = size > 1e-6f ? unit / size : Vector3(0);
    return hit;
}

} // namespace

std::optional<RayHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                            TriggerHits triggers) {
    auto hits = RaycastThrough(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastThrough(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, TriggerHits triggers) {
    std::vector<RayHit> result;
    float size = glm::length(direction);
    if (size < 1e-6f || !(maxDistance > 0))
        return result;
    direction /= size;
    float length = std::min(maxDistance, Physics::FarDistance);
    _impl->Sync(false);
    RayCollector collector(layerMask, triggers == TriggerHits::Include, true, _impl.get());
    _impl->world.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->id < b.record->id;
    });
    std::vector<PhysicsColliderRecord*> seen;
    for (auto& hit : collector.hits) {
        if (std::find(seen.begin(), seen.end(), hit.record) != seen.end())
            continue;
        seen.push_back(hit.record);
        result.push_back(MakeHit(*hit.record, origin, direction, length, hit.fraction, hit.normal));
    }
    return result;
}

int PhysicsWorld::RaycastInto(Vector3 origin, Vector3 direction, float maxDistance, std::span<RayHit> hits,
                              uint32_t layerMask, TriggerHits triggers) {
    float size = glm::length(direction);
    if (size < 1e-6f || !(maxDistance > 0) || hits.empty())
        return 0;
    direction /= size;
    float length = std::min(maxDistance, Physics::FarDistance);
    _impl->Sync(false);
    NearestRayCollector collector(layerMask, triggers == TriggerHits::Include, hits.size(), _impl.get());
    _impl->world.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    for (size_t i = 0; i < collector.count; ++i) {
        const auto& hit = collector.hits[i];
        hits[i] = MakeHit(*hit.record, origin, direction, length, hit.fraction, hit.normal);
    }
    return int(collector.count);
}

std::optional<RayHit> PhysicsWorld::RaycastOne(const Collider& collider, Vector3 origin, Vector3 direction,
                                               float maxDistance) {
    float size = glm::length(direction);
    if (size < 1e-6f || !(maxDistance > 0))
        return std::nullopt;
    direction /= size;
    float length = std::min(maxDistance, Physics::FarDistance);
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    if (!record || !record->shape)
        return std::nullopt;
    btTransform pose;
    btCollisionObject* object;
    if (record->body && !record->trigger) {
        pose = record->body->body->getWorldTransform() * record->local;
        object = record->body->body.get();
    } else {
        if (!record->object)
            return std::nullopt;
        pose = record->object->getWorldTransform();
        object = record->object.get();
    }
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    btCollisionObjectWrapper wrapper(nullptr, record->shape.get(), object, pose, -1, -1);
    btCollisionWorld::rayTestSingleInternal(start, end, &wrapper, callback);
    if (!callback.hasHit())
        return std::nullopt;
    return MakeHit(*record, origin, direction, length, callback.m_closestHitFraction, callback.m_hitNormalWorld);
}

std::pair<Vector3, Vector3> PhysicsWorld::Bounds(const Collider& collider) {
    _impl->Sync(false);
    PhysicsColliderRecord* record = collider._record;
    Vector3 position = collider.GetTransform().Position();
    if (!record || !record->shape)
        return {position, position};
    btTransform pose = record->body && !record->trigger ? record->body->body->getWorldTransform() * record->local
                       : record->object                 ? record->object->getWorldTransform()
                                                        : PoseOf(collider.GetTransform()) * record->offset;
    btVector3 low, high;
    record->shape->getAabb(pose, low, high);
    return {FromBt(low), FromBt(high)};
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask,
                                                   TriggerHits triggers) {
    std::vector<Collider*> result;
    if (!(radius > 0))
        return result;
    _impl->Sync(false);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    struct Collector : btCollisionWorld::ContactResultCallback {
        uint32_t mask;
        bool triggers;
        PhysicsWorld::Impl* world;
        const btCollisionObject* probe;
        std::vector<PhysicsColliderRecord*> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            PhysicsProxy* ours = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!ours || ours->world != world || !ours->detects || !(ours->layers & mask))
                return false;
            return triggers || ours->kind != ProxyKind::Trigger;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > 0)
                return 0;
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
            PhysicsColliderRecord* record = RecordOfWrapper(other);
            if (record && ((1u << record->layer) & mask) && (triggers || !record->trigger))
                found.push_back(record);
            return 0;
        }
    } collector;
    collector.mask = layerMask;
    collector.triggers = triggers == TriggerHits::Include;
    collector.world = _impl.get();
    collector.probe = &probe;
    _impl->world.contactTest(&probe, collector);
    std::sort(collector.found.begin(), collector.found.end(),
              [](const auto* a, const auto* b) { return a->id < b->id; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    for (PhysicsColliderRecord* record : collector.found)
        result.push_back(record->collider);
    return result;
}
