/*
 * Runs ray and overlap queries against a Bullet world and turns the hits back into the engine's
 * colliders. The layer and trigger filter works in two passes: first on the proxy of a whole
 * Bullet object, whose layer bits cover all its colliders, then on the one collider that was
 * really met. Through and Into share that filter and the same order of hits, but Into keeps a
 * bounded, sorted array while it collects. One skips the filter and tests a single shape directly.
 */
#include "Engine/Physics/PhysicsQueries.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsRecords.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

namespace {

// With all set, each accepted hit is stored and the ray keeps its full length; without it, each
// accepted hit shortens the ray, so later ones can only be nearer. NearestRayCollector uses just
// the two filter functions and leaves this vector empty.
struct RayCollector : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    bool all;
    const PhysicsWorld::Impl* world;
    struct Hit {
        PhysicsColliderRecord* record;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;
    RayCollector(uint32_t mask, bool triggers, bool all, const PhysicsWorld::Impl* world)
        : mask(mask), triggers(triggers), all(all), world(world) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Bullet keeps the collision object in m_clientObject. Objects without a proxy of ours, or
        // with one from another physics world, are skipped.
        PhysicsProxy* ours = ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!ours || ours->world != world || !ours->detects || !(ours->layers & mask))
            return false;
        return triggers || ours->kind != ProxyKind::Trigger;
    }
    std::optional<Hit> Resolve(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) const {
        PhysicsProxy* ours = ProxyOf(result.m_collisionObject);
        // For a convex child of a compound shape, Bullet puts the child's index in
        // m_triangleIndex; with no local info, -1 names no child. ColliderOf ignores the index
        // when the proxy has a single collider.
        int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        PhysicsColliderRecord* record = ColliderOf(*ours, index);
        // The proxy's layer bits are a union, so the collider's own layer is checked too. A body
        // with colliders on layers 2 and 5 passes needsCollision for the mask 1 << 5, but a hit on
        // its layer 2 collider is dropped here.
        if (!record || !((1u << record->layer) & mask))
            return std::nullopt;
        // A normal is a direction, so a local one needs just the object's rotation, not its
        // position.
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return Hit{record, result.m_hitFraction, normal};
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        std::optional<Hit> hit = Resolve(result, normalInWorldSpace);
        // Returning the fraction unchanged keeps the ray as long as it was, so a filtered collider
        // does not hide those behind it.
        if (!hit)
            return m_closestHitFraction;
        hits.push_back(*hit);
        if (!all)
            m_closestHitFraction = result.m_hitFraction;
        // Bullet's hasHit() reads this pointer, so it has to be set by hand in an override.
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
    // The limit never exceeds the array: a span of 50 gives 32, a span of 4 gives 4.
    NearestRayCollector(uint32_t mask, bool triggers, size_t limit, const PhysicsWorld::Impl* world)
        : filter(mask, triggers, true, world), limit(std::min(limit, Capacity)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.needsCollision(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        std::optional<RayCollector::Hit> hit = filter.Resolve(result, normalInWorldSpace);
        if (!hit)
            return m_closestHitFraction;
        m_collisionObject = result.m_collisionObject;
        Keep(*hit);
        // The fraction stays as it was, so hits come in no useful order and from the whole ray;
        // Keep does the sorting.
        return m_closestHitFraction;
    }
    // Keeps hits[0..count) sorted by fraction, then by collider id, with each collider at most
    // once. With a limit of 2 and A at 0.2, B at 0.5, a new C at 0.3 gets place 1: B drops off and
    // the list is A, C.
    void Keep(const RayCollector::Hit& hit) {
        auto nearer = [](const RayCollector::Hit& a, const RayCollector::Hit& b) {
            return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->id < b.record->id;
        };
        for (size_t i = 0; i < count; ++i) {
            if (hits[i].record != hit.record)
                continue;
            // A collider can be met more than once, as a mesh is at several triangles. If the
            // stored hit is as near, it stays.
            if (!nearer(hit, hits[i]))
                return;
            // Closes the gap by shifting the later entries one to the left; the nearer hit is then
            // inserted afresh.
            std::copy(hits.begin() + long(i) + 1, hits.begin() + long(count), hits.begin() + long(i));
            --count;
            break;
        }
        size_t place = 0;
        while (place < count && nearer(hits[place], hit))
            ++place;
        // The list is full of nearer hits. This also turns everything away when the limit is 0.
        if (place >= limit)
            return;
        // Dropping the farthest hit first keeps the shift below inside the array, even when count
        // was Capacity.
        if (count == limit)
            --count;
        std::copy_backward(hits.begin() + long(place), hits.begin() + long(count), hits.begin() + long(count) + 1);
        hits[place] = hit;
        ++count;
    }
};

// Needs a unit direction, or distance and point would disagree. A length of 20 and a fraction of
// 0.25 give a distance of 5 and a point 5 units along the ray.
RayHit MakeHit(PhysicsColliderRecord& record, Vector3 origin, Vector3 direction, float length, float fraction,
               const btVector3& normal) {
    RayHit hit;
    hit.collider = record.collider;
    hit.body = record.body ? record.body->rigidbody : nullptr;
    hit.distance = fraction * length;
    hit.point = origin + direction * hit.distance;
    Vector3 unit = FromBt(normal);
    float size = glm::length(unit);
    // A normal too short to scale becomes zero instead of dividing by almost nothing.
    hit.normal = size > 1e-6f ? unit / size : Vector3(0);
    return hit;
}

} // namespace

PhysicsQueries::PhysicsQueries(btCollisionWorld& world, const PhysicsWorld::Impl* owner)
    : _world(world), _owner(owner) {}

// Written as !(maxDistance > 0), the test also rejects NaN. A direction of (0, 0, 4) comes out as
// (0, 0, 1), so its length does not stretch the ray.
std::optional<QueryRay> PhysicsQueries::Aim(Vector3 origin, Vector3 direction, float maxDistance) {
    float size = glm::length(direction);
    if (size < 1e-6f || !(maxDistance > 0))
        return std::nullopt;
    return QueryRay{origin, direction / size, std::min(maxDistance, Physics::FarDistance)};
}

std::vector<RayHit> PhysicsQueries::Through(const QueryRay& ray, uint32_t layerMask, TriggerHits triggers) const {
    auto [origin, direction, length] = ray;
    std::vector<RayHit> result;
    RayCollector collector(layerMask, triggers == TriggerHits::Include, true, _owner);
    _world.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    // Bullet reports hits in the order it visits objects. The id breaks ties, so equal distances
    // give the same order each time.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->id < b.record->id;
    });
    // As the hits are sorted, the first one seen of a collider is its nearest.
    std::vector<PhysicsColliderRecord*> seen;
    for (auto& hit : collector.hits) {
        if (std::find(seen.begin(), seen.end(), hit.record) != seen.end())
            continue;
        seen.push_back(hit.record);
        result.push_back(MakeHit(*hit.record, origin, direction, length, hit.fraction, hit.normal));
    }
    return result;
}

int PhysicsQueries::Into(const QueryRay& ray, std::span<RayHit> hits, uint32_t layerMask, TriggerHits triggers) const {
    auto [origin, direction, length] = ray;
    NearestRayCollector collector(layerMask, triggers == TriggerHits::Include, hits.size(), _owner);
    _world.rayTest(ToBt(origin), ToBt(origin + direction * length), collector);
    for (size_t i = 0; i < collector.count; ++i) {
        const auto& hit = collector.hits[i];
        hits[i] = MakeHit(*hit.record, origin, direction, length, hit.fraction, hit.normal);
    }
    return int(collector.count);
}

// Tests the collider's shape by itself, so other colliders of the same body cannot hide it. The
// record must have a shape; RaycastOne checks that first.
std::optional<RayHit> PhysicsQueries::One(PhysicsColliderRecord& record, const QueryRay& ray) const {
    auto [origin, direction, length] = ray;
    btTransform pose;
    btCollisionObject* object;
    // A solid collider on a body has no Bullet object of its own, so its pose comes from the
    // body's. A trigger uses its own object even when it moves with a body.
    if (record.body && !record.trigger) {
        pose = record.body->body->getWorldTransform() * record.local;
        object = record.body->body.get();
    } else {
        if (!record.object)
            return std::nullopt;
        pose = record.object->getWorldTransform();
        object = record.object.get();
    }
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
    // The wrapper keeps a reference to pose, which therefore has to live until the ray test is
    // done.
    btCollisionObjectWrapper wrapper(nullptr, record.shape.get(), object, pose, -1, -1);
    btCollisionWorld::rayTestSingleInternal(start, end, &wrapper, callback);
    if (!callback.hasHit())
        return std::nullopt;
    return MakeHit(record, origin, direction, length, callback.m_closestHitFraction, callback.m_hitNormalWorld);
}

std::vector<Collider*> PhysicsQueries::Sphere(Vector3 centre, float radius, uint32_t layerMask,
                                              TriggerHits triggers) const {
    std::vector<Collider*> result;
    btSphereShape sphere(radius);
    // The probe is never added to the world; contactTest just compares it with what is there.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    struct Collector : btCollisionWorld::ContactResultCallback {
        uint32_t mask;
        bool triggers;
        const PhysicsWorld::Impl* world;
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
            // Bullet also reports points across a small gap, with a positive distance. Those are
            // not overlaps; an exact touch at 0 counts.
            if (point.getDistance() > 0)
                return 0;
            // The probe can arrive on either side of the pair.
            const btCollisionObjectWrapper* other = a->getCollisionObject() == probe ? b : a;
            PhysicsColliderRecord* record = RecordOfWrapper(other);
            if (record && ((1u << record->layer) & mask) && (triggers || !record->trigger))
                found.push_back(record);
            return 0;
        }
    } collector;
    collector.mask = layerMask;
    collector.triggers = triggers == TriggerHits::Include;
    collector.world = _owner;
    collector.probe = &probe;
    _world.contactTest(&probe, collector);
    // A collider with several contact points is found several times. Sorting by id puts its
    // entries side by side, which std::unique needs.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const auto* a, const auto* b) { return a->id < b->id; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    for (PhysicsColliderRecord* record : collector.found)
        result.push_back(record->collider);
    return result;
}
