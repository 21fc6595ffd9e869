/*
 * Lets a dropped good set off one particular action, and only on the good that owns it.
 */
#include "Items/Modules/DoActionInteraction.h"

#include "Items/ActionModule.h"
#include "Items/Item.h"

#include <algorithm>

REGISTER_COMPONENT(DoActionInteraction, InteractionModule);

void DoActionInteraction::Describe(Fields<DoActionInteraction>& fields) {
    fields.Add("_affectedItem", &DoActionInteraction::_affectedItem);
}

void DoActionInteraction::Interact(Item& target) {
    ActionModule* affected = _affectedItem.Get();
    if (!affected)
        return;
    // Membership is tested by pointer, so another good with the same kind of action does not
    // react.
    const std::vector<ActionModule*> actions = target.GetAllModules<ActionModule>();
    if (std::ranges::find(actions, affected) != actions.end())
        affected->DoThing();
}
