#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

#include <cstdint>
#include <vector>

class Collider;
class Rigidbody;
class PhysicsSystem;
class btBroadphaseInterface;
class btCollisionDispatcher;

/// Keeps which colliders of the main world overlap a trigger and which solids touch, from one step to the next,
/// and makes the trigger and collision calls when that changes.
class ContactTracker {
public:
    explicit ContactTracker(const PhysicsSystem& system);

    /// After a step: finds the overlaps and touches, then raises exits first, then enters and stays.
    void Gather(btCollisionDispatcher& dispatcher, btBroadphaseInterface& broadphase);
    /// Forgets the pairs of a collider or body, by instance id, so that its going raises no exit.
    void Forget(uint64_t id);

private:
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

    void FindOverlaps(btBroadphaseInterface& broadphase, std::vector<TriggerPair>& overlaps);
    void FindTouches(btCollisionDispatcher& dispatcher, std::vector<ContactPair>& touches);
    void RaiseTriggerEvents();
    void RaiseContactEvents();

    const PhysicsSystem& _system;
    std::vector<TriggerPair> _triggerPairs;
    std::vector<ContactPair> _contactPairs;
    // A step's working lists, kept between steps so that their storage is reused.
    std::vector<TriggerPair> _overlapBuffer;
    std::vector<ContactPair> _touchBuffer;
    std::vector<TriggerEvent> _triggerEventBuffer;
    std::vector<ContactEvent> _contactEventBuffer;
};
