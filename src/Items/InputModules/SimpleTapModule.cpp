#include "Items/InputModules/SimpleTapModule.h"

#include "Items/Item.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"

REGISTER_COMPONENT(SimpleTapModule, DoActionTapInvoker);

void SimpleTapModule::OnItemTapped(Item& item, PointerEvent& eventData) {
    Item* own = GetItem();
    if (!own || !Statement || !Statement(*own)) {
        StatementFailed.Raise(item);
        return;
    }
    own->SetCollisionsActive(false);
    Ref<Item> paused = own;
    Quib::Extensions::Delayed(
        *this,
        [paused] {
            if (Item* live = paused.Get())
                live->SetCollisionsActive(true);
        },
        CollisionPause);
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
