/*
 * Turns Bullet's pairs and contacts into enter, stay and exit calls on components. Gather collects
 * trigger overlaps, tested shape by shape from the broadphase pairs, and solid touches from the
 * contact manifolds. Both lists are sorted and merged with those of the previous call: a pair
 * found only in the old list has ended, one only in the new list has begun, and one in both goes
 * on. The new lists take the place of the old before a handler runs, and colliders are held by Ref
 * and looked up again, since handlers may destroy them.
 */
#include "Engine/Physics/ContactTracker.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"

#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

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

constexpr float TouchDistance = 0.02f; ///< solid contacts closer than this count as touching, so an impact is seen
                                       ///< in the step that resolves it, with the speed it came in at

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
    // _count covers both stores, so the inline range is capped: after 20 adds this range holds 16
    // entries and More the other 4.
    const Ref<Component>* end() const { return _inline.data() + std::min(_count, _inline.size()); }
    const std::vector<Ref<Component>>& More() const { return _more; }

private:
    std::array<Ref<Component>, 16> _inline;
    std::vector<Ref<Component>> _more;
    size_t _count = 0;
};

// Calls the hook on the components of one or two objects whose type has hooks of the wanted group.
// Receivers are held by Ref, so one destroyed by an earlier handler is skipped.
template <class Call>
void RaiseTo(const SceneObject& object, const SceneObject* second, bool triggers, const char* hook, Call call) {
    // Receivers are gathered first, since a handler may add or remove components; a few fit without allocating.
    SmallRefList receivers;
    // When both are the same object the second is dropped, or its components would be called
    // twice.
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

/// Whether two shapes overlap or touch, without working out by how much.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults results;
    // Distance measures the shapes without their margins, so the margins are added back here: with
    // 0.04 and 0.01, a gap of 0.045 still touches and 0.06 does not. For a Bullet sphere the
    // margin is its whole radius.
    if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseB.getOrigin() - poseA.getOrigin(), results))
        return results.distance <= a.getMargin() + b.getMargin();
    // No distance was found, which happens when the shapes meet even without margins or the solver
    // gives up; both count as an overlap.
    return results.status != btGjkEpaSolver2::sResults::Separated;
}

// Tests one convex shape against the triangles it is handed. The walk over the triangles cannot be
// stopped from here, so after a hit the remaining calls return at once.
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

// Rejects by bounding boxes first, then tests convex against convex directly, or a convex shape
// against the triangles of a concave one.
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
    // Two concave shapes have no test here and count as apart, so a mesh trigger does not notice
    // another mesh.
    if (!concave.isConcave() || !other.isConvex())
        return false;
    TriangleOverlap callback;
    callback.convex = static_cast<const btConvexShape*>(&other);
    // Brings the convex shape into the concave one's space, where the triangles are given:
    // unrotated, with the concave shape at x 5 and the convex one at x 7, this is x 2.
    callback.convexPose = (concaveFirst ? poseA : poseB).inverse() * (concaveFirst ? poseB : poseA);
    callback.margin = concave.getMargin();
    btVector3 low, high;
    // Bounds in that same space limit the walk to triangles near the convex shape.
    other.getAabb(callback.convexPose, low, high);
    static_cast<const btConcaveShape&>(concave).processAllTriangles(&callback, low, high);
    return callback.found;
}

} // namespace

ContactTracker::ContactTracker(const PhysicsSystem& system) : _system(system) {}

// A forgotten pair gets no exit call. If the two still meet at the next Gather, the pair counts as
// new and enters again.
void ContactTracker::Forget(uint64_t id) {
    std::erase_if(_triggerPairs, [id](const TriggerPair& pair) { return pair.low == id || pair.high == id; });
    std::erase_if(_contactPairs, [id](const ContactPair& pair) { return pair.low == id || pair.high == id; });
}

void ContactTracker::FindOverlaps(btBroadphaseInterface& broadphase, std::vector<TriggerPair>& overlaps) {
    struct Part {
        PhysicsColliderRecord* record;
        const btCollisionShape* shape;
        btTransform pose;
    };
    // Splits an object into its colliders with their world poses. Child i of the compound must
    // belong to solids[i], so whatever builds the compound has to keep the two in the same order.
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
        // At least one side must be a trigger; two solids are left to FindTouches.
        if (!a || !b || (a->kind != ProxyKind::Trigger && b->kind != ProxyKind::Trigger) || !ProxiesMeet(*a, *b))
            continue;
        partsOf(*a, *objectA, first);
        partsOf(*b, *objectB, second);
        for (const Part& one : first)
            for (const Part& two : second) {
                // The filter comes before the shape test, which is the costly part.
                if (!CollidersMeet(_system, *one.record, *two.record) ||
                    !ShapesOverlap(*one.shape, one.pose, *two.shape, two.pose))
                    continue;
                // The lower id goes first so that a pair has one key whichever way round the
                // broadphase lists it: ids 7 and 3 give low 3 and high 7. Pairs are per collider,
                // so a trigger over two solids of one body yields two.
                bool ordered = one.record->id < two.record->id;
                PhysicsColliderRecord* low = ordered ? one.record : two.record;
                PhysicsColliderRecord* high = ordered ? two.record : one.record;
                overlaps.push_back({low->id, high->id, Ref<Collider>(low->collider), Ref<Collider>(high->collider)});
            }
    }
}

void ContactTracker::FindTouches(btCollisionDispatcher& dispatcher, std::vector<ContactPair>& touches) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        int count = manifold->getNumContacts();
        // Bullet keeps a manifold while the bounds overlap, even with no contact point in it.
        if (count == 0)
            continue;
        PhysicsProxy* a = ProxyOf(manifold->getBody0());
        PhysicsProxy* b = ProxyOf(manifold->getBody1());
        if (!a || !b)
            continue;
        if (a->kind == ProxyKind::Trigger || b->kind == ProxyKind::Trigger)
            continue;
        // Such a pair is not tracked at all. If one side starts to listen during a touch, the next
        // Gather sees the pair as new and raises an enter.
        if (!a->hearsCollisions && !b->hearsCollisions)
            continue;
        int nearest = 0;
        // Distance is negative when the shapes are inside each other, so the smallest value is the
        // deepest point.
        for (int j = 1; j < count; ++j)
            if (manifold->getContactPoint(j).getDistance() < manifold->getContactPoint(nearest).getDistance())
                nearest = j;
        const btManifoldPoint& point = manifold->getContactPoint(nearest);
        // Points may be reported before the surfaces meet: a gap of 0.01 passes and 0.03 does not.
        if (point.getDistance() > TouchDistance)
            continue;
        // The index stored with the point tells which collider of a body with several was touched.
        PhysicsColliderRecord* first = ColliderOf(*a, point.m_index0);
        PhysicsColliderRecord* second = ColliderOf(*b, point.m_index1);
        if (!first || !second)
            continue;
        ContactPair pair;
        auto velocityAt = [&](const PhysicsProxy& proxy, const btVector3& at) {
            if (proxy.kind != ProxyKind::Body)
                return btVector3(0, 0, 0);
            const PhysicsBodyRecord& body = *proxy.body;
            // Adds the speed that spin gives the point to the speed of the centre of mass: a spin
            // of 2 rad/s about z at 0.5 m along x adds 1 m/s along y. The stored step values are
            // used because the result is meant to be the speed before the two met.
            return body.stepVelocity + body.stepSpin.cross(at - body.body->getCenterOfMassPosition());
        };
        btVector3 where = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2;
        btVector3 relative = velocityAt(*a, where) - velocityAt(*b, where);
        // Ordered by proxy id, so two bodies form one pair however many of their colliders touch.
        // Everything that belongs to a side must follow the swap: colliders and bodies trade
        // places, and the normal and relative velocity change sign.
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
}

// Finds the current pairs, compares them with the last ones and raises the events. The buffers are
// members that are still being walked while handlers run, so a handler must not lead back into
// this method.
void ContactTracker::Gather(btCollisionDispatcher& dispatcher, btBroadphaseInterface& broadphase) {
    std::vector<TriggerPair>& overlaps = _overlapBuffer;
    overlaps.clear();
    FindOverlaps(broadphase, overlaps);
    std::vector<ContactPair>& touches = _touchBuffer;
    touches.clear();
    FindTouches(dispatcher, touches);
    // The merge below walks both lists in the same order, and unique removes only neighbours, so
    // sorting has to come first.
    std::sort(overlaps.begin(), overlaps.end());
    overlaps.erase(
        std::unique(overlaps.begin(), overlaps.end(),
                    [](const TriggerPair& x, const TriggerPair& y) { return x.low == y.low && x.high == y.high; }),
        overlaps.end());
    // Two objects can share several manifolds, each giving an entry with the same ids; one is kept
    // so that the touch is raised once.
    std::sort(touches.begin(), touches.end());
    touches.erase(
        std::unique(touches.begin(), touches.end(),
                    [](const ContactPair& x, const ContactPair& y) { return x.low == y.low && x.high == y.high; }),
        touches.end());

    using Kind = EventKind;
    std::vector<TriggerEvent>& triggerEvents = _triggerEventBuffer;
    std::vector<ContactEvent>& contactEvents = _contactEventBuffer;
    triggerEvents.clear();
    contactEvents.clear();
    {
        size_t i = 0, j = 0;
        // Walks both sorted lists together. Old pairs 1-2 and 3-4 against new pairs 3-4 and 5-6
        // give an exit for 1-2, a stay for 3-4 and an enter for 5-6.
        while (i < _triggerPairs.size() || j < overlaps.size()) {
            if (j >= overlaps.size() || (i < _triggerPairs.size() && _triggerPairs[i] < overlaps[j])) {
                // The last value is the event's place in pair order, which the sort in
                // RaiseTriggerEvents needs.
                triggerEvents.push_back(
                    {Kind::Exit, _triggerPairs[i].first, _triggerPairs[i].second, triggerEvents.size()});
                ++i;
            } else if (i >= _triggerPairs.size() || overlaps[j] < _triggerPairs[i]) {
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
        while (i < _contactPairs.size() || j < touches.size()) {
            if (j >= touches.size() || (i < _contactPairs.size() && _contactPairs[i] < touches[j])) {
                // An ended touch has no current contact, so the exit is raised from the stored
                // pair.
                contactEvents.push_back({Kind::Exit, _contactPairs[i]});
                ++i;
            } else if (i >= _contactPairs.size() || touches[j] < _contactPairs[i]) {
                contactEvents.push_back({Kind::Enter, touches[j]});
                ++j;
            } else {
                // Keep the first contact's details for the exit.
                touches[j].point = _contactPairs[i].point;
                touches[j].normal = _contactPairs[i].normal;
                touches[j].relativeVelocity = _contactPairs[i].relativeVelocity;
                // No event is made for a lasting touch, as solid contacts have no stay hook; the
                // pair just stays in the list.
                ++i;
                ++j;
            }
        }
    }
    // Swapped before handlers run, so a Forget called from one edits the current pairs and not the
    // events being walked. The old lists become the buffers for the next call.
    _triggerPairs.swap(overlaps);
    _contactPairs.swap(touches);

    RaiseTriggerEvents();
    RaiseContactEvents();
}

void ContactTracker::RaiseTriggerEvents() {
    using Kind = EventKind;
    std::vector<TriggerEvent>& triggerEvents = _triggerEventBuffer;
    // Exits go first, then enters and stays, each in pair order.
    std::sort(triggerEvents.begin(), triggerEvents.end(), [](const TriggerEvent& a, const TriggerEvent& b) {
        // True sorts above false, which puts exits in front. std::sort does not keep equal
        // elements in place, so order settles the rest: enter 0, exit 1, stay 2 becomes 1, 0, 2.
        return (a.kind == Kind::Exit) > (b.kind == Kind::Exit) ||
               ((a.kind == Kind::Exit) == (b.kind == Kind::Exit) && a.order < b.order);
    });
    for (const TriggerEvent& event : triggerEvents) {
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side, since handlers of the first side may have destroyed
            // either collider. The event then ends, so a survivor gets no exit for a collider that
            // is gone.
            Collider* self = (side == 0 ? event.first : event.second).Get();
            Collider* other = (side == 0 ? event.second : event.first).Get();
            if (!self || !other)
                break;
            // The body is the one the collider belongs to now, unlike contact events, which carry
            // the bodies noted at the touch.
            Rigidbody* body = self->_record && self->_record->body ? self->_record->body->rigidbody : nullptr;
            const SceneObject* bodyObject = body ? &body->Owner() : nullptr;
            Ref<Collider> otherRef(other);
            const char* hook = event.kind == Kind::Enter  ? "trigger enter"
                               : event.kind == Kind::Stay ? "trigger stay"
                                                          : "trigger exit";
            RaiseTo(self->Owner(), bodyObject, true, hook, [&](Component& component) {
                // An earlier receiver of this same call may have destroyed the other collider, so
                // it is checked for each component.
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
}

void ContactTracker::RaiseContactEvents() {
    using Kind = EventKind;
    std::vector<ContactEvent>& contactEvents = _contactEventBuffer;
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
            // From here on the values are as this side sees them: body and object are the other
            // side's, while ownBody is its own.
            collision.body = side == 0 ? event.pair.secondBody : event.pair.firstBody;
            Rigidbody* ownBody = (side == 0 ? event.pair.firstBody : event.pair.secondBody).Get();
            collision.object =
                collision.body ? Ref<SceneObject>(&collision.body->Owner()) : Ref<SceneObject>(&other->Owner());
            collision.point = event.pair.point;
            // The pair stores the first side's view, so the second gets it reversed: a normal of
            // (0, 1, 0) arrives as (0, -1, 0).
            collision.normal = side == 0 ? event.pair.normal : -event.pair.normal;
            collision.relativeVelocity = side == 0 ? event.pair.relativeVelocity : -event.pair.relativeVelocity;
            // The body's object hears first and then the collider's own object. For a static
            // collider both are the same, and RaiseTo calls it once.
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
