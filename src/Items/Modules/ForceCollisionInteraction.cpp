/*
 * Filters hits by body and speed before the base class looks for an action to run.
 */
#include "Items/Modules/ForceCollisionInteraction.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>

REGISTER_COMPONENT(ForceCollisionInteraction, CollisionInteraction);

void ForceCollisionInteraction::Describe(Fields<ForceCollisionInteraction>& fields) {
    fields.Add("_excludedCollisions", &ForceCollisionInteraction::_excludedCollisions);
    fields.Add("_durability", &ForceCollisionInteraction::_durability);
}

void ForceCollisionInteraction::OnCollisionEnter(const Collision& collision) {
    // A hit on something without a body cannot be excluded and goes on to the speed test.
    if (Rigidbody* body = collision.body.Get())
        if (std::ranges::find(_excludedCollisions, body) != _excludedCollisions.end())
            return;
    const float speed = Magnitude(collision.relativeVelocity);
    // With the default durability, speeds of 10 and 51 are ignored while 11 and 50 pass. A
    // durability of 50 or more lets nothing through.
    if (speed <= MaxHitSpeed && speed > _durability)
        CollisionInteraction::OnCollisionEnter(collision);
}
