/*
 * Compares the object hit with the owners of the listed actions and runs the first match.
 * Subclasses can narrow which hits count by overriding OnCollisionEnter, or change what a match
 * does by overriding InvokeInteraction.
 */
#include "Items/Modules/CollisionInteraction.h"

#include "Engine/Physics/Collider.h"
#include "Items/ActionModule.h"

REGISTER_COMPONENT(CollisionInteraction, ItemModule);

void CollisionInteraction::Describe(Fields<CollisionInteraction>& fields) {
    fields.Add("_affectedItems", &CollisionInteraction::_affectedItems);
}

void CollisionInteraction::OnCollisionEnter(const Collision& collision) {
    const SceneObject* hit = collision.object.Get();
    if (!hit)
        return;
    // List order decides when several actions sit on the object hit; entries whose action is gone
    // are skipped.
    for (const Ref<ActionModule>& listed : _affectedItems)
        if (ActionModule* module = listed.Get(); module && &module->Owner() == hit) {
            InvokeInteraction(*module);
            return;
        }
}

void CollisionInteraction::InvokeInteraction(ActionModule& module) {
    module.DoThing();
}
