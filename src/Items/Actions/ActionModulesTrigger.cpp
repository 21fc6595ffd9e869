/*
 * Gathers the entering object's action modules first, then runs those still alive.
 */
#include "Items/Actions/ActionModulesTrigger.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Items/ActionModule.h"

REGISTER_COMPONENT(ActionModulesTrigger, Component);

void ActionModulesTrigger::OnTriggerEnter(Collider& other) {
    // Held as Refs, since one action may destroy another that is still waiting its turn.
    std::vector<Ref<ActionModule>> actions;
    for (ActionModule* action : other.Owner().GetComponents<ActionModule>())
        actions.emplace_back(action);
    for (const Ref<ActionModule>& action : actions)
        if (ActionModule* live = action.Get())
            live->DoThing();
}
