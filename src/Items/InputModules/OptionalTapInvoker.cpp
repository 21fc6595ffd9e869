/*
 * Tests the module's own good on a tap, then either runs the action or raises StatementFailed with
 * the tapped good.
 */
#include "Items/InputModules/OptionalTapInvoker.h"

#include "Items/Item.h"

REGISTER_COMPONENT(OptionalTapInvoker, DoActionTapInvoker);

void OptionalTapInvoker::OnItemTapped(Item& item, PointerEvent&) {
    Item* own = GetItem();
    if (own && Statement && Statement(*own))
        _action->DoThing();
    else
        StatementFailed.Raise(item);
}
