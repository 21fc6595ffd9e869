/*
 * Latches isBroken, so a second DoThing changes nothing.
 */
#include "Items/Actions/BreakBaseAction.h"

REGISTER_COMPONENT(BreakBaseAction, ActionModule);

bool BreakBaseAction::Break() {
    if (isBroken)
        return false;
    isBroken = true;
    return true;
}
