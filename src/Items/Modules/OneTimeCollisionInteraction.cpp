/*
 * Uses up an action on its first hit by unlisting it.
 */
#include "Items/Modules/OneTimeCollisionInteraction.h"

#include "Items/ActionModule.h"

#include <algorithm>

REGISTER_COMPONENT(OneTimeCollisionInteraction, CollisionInteraction);

void OneTimeCollisionInteraction::InvokeInteraction(ActionModule& module) {
    auto listed = std::ranges::find(_affectedItems, &module);
    if (listed != _affectedItems.end())
        _affectedItems.erase(listed);
    // Runs after the removal, so a hit raised inside DoThing no longer finds that entry; an
    // unlisted action still runs.
    module.DoThing();
}
