#include "Items/InputModules/SimpleTapModule.h"

#include "Items/InputModules/CollisionsPause.h"
#include "Items/Item.h"

REGISTER_COMPONENT(SimpleTapModule, DoActionTapInvoker);

void SimpleTapModule::OnItemTapped(Item& item, PointerEvent& eventData) {
    Item* own = GetItem();
    if (!own || !Statement || !Statement(*own)) {
        StatementFailed.Raise(item);
        return;
    }
    PauseCollisions(*own, *this, CollisionPause);
    _action->DoThing();
}

void SimpleTapModule::OnItemDragBegan(Item& item, PointerEvent& eventData) {
    if (!_acceptDragAttempt)
        return;
    OnItemTapped(item, eventData);
    // Through the pointer system rather than the good's handler alone, so that the finger's further moves and its
    // release send nothing more for this drag.
    if (_acceptDragAttempt)
        SendPointerEvent(item.Owner(), PointerEventKind::EndDrag, eventData);
}
