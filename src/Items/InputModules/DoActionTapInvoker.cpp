/*
 * Sends taps, and drag starts if accepted, to one action.
 */
#include "Items/InputModules/DoActionTapInvoker.h"

REGISTER_COMPONENT(DoActionTapInvoker, InputItemModule);

void DoActionTapInvoker::Describe(Fields<DoActionTapInvoker>& fields) {
    fields.Add("_action", &DoActionTapInvoker::_action);
    fields.Add("_acceptDragAttempt", &DoActionTapInvoker::_acceptDragAttempt);
}

void DoActionTapInvoker::OnItemTapped(Item&, PointerEvent&) {
    _action->DoThing();
}

void DoActionTapInvoker::OnItemDragBegan(Item& item, PointerEvent& eventData) {
    // Going through the virtual OnItemTapped means a derived class that changes the tap changes
    // the drag attempt too.
    if (_acceptDragAttempt)
        OnItemTapped(item, eventData);
}
