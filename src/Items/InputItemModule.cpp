/*
 * Ties the module's handlers to its good's pointer events: enabling subscribes all six and
 * disabling removes the same six. Without a good both do nothing.
 */
#include "Items/InputItemModule.h"

#include "Items/Item.h"

REGISTER_COMPONENT(InputItemModule, ItemModule);

void InputItemModule::OnEnable() {
    Item* item = GetItem();
    if (!item)
        return;
    // Each Add here needs its matching Remove in OnDisable; otherwise a disabled module would go
    // on hearing that event, and enabling it again would subscribe it a second time.
    item->DragBegan.Add(this, &InputItemModule::OnItemDragBegan);
    item->Dragged.Add(this, &InputItemModule::OnItemDragged);
    item->DragEnded.Add(this, &InputItemModule::OnItemDragEnded);
    item->Tapped.Add(this, &InputItemModule::OnItemTapped);
    item->GestureStarted.Add(this, &InputItemModule::OnItemGestureStarted);
    item->GestureEnded.Add(this, &InputItemModule::OnItemGestureEnded);
}

void InputItemModule::OnDisable() {
    Item* item = _item.Get();
    if (!item)
        return;
    item->DragBegan.Remove(this, &InputItemModule::OnItemDragBegan);
    item->Dragged.Remove(this, &InputItemModule::OnItemDragged);
    item->DragEnded.Remove(this, &InputItemModule::OnItemDragEnded);
    item->Tapped.Remove(this, &InputItemModule::OnItemTapped);
    item->GestureStarted.Remove(this, &InputItemModule::OnItemGestureStarted);
    item->GestureEnded.Remove(this, &InputItemModule::OnItemGestureEnded);
}
