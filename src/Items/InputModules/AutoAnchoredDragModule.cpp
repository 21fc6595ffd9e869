/*
 * Wraps the base drag in a switch of the shared input's processor and grab anchor.
 */
#include "Items/InputModules/AutoAnchoredDragModule.h"

#include "Items/Services/IItemDragInput.h"

REGISTER_COMPONENT(AutoAnchoredDragModule, SimpleDragModule);

void AutoAnchoredDragModule::OnItemDragBegan(Item& item, PointerEvent& eventData) {
    if (IItemDragInput* input = IItemDragInput::Instance()) {
        input->SetActiveProcessor(IItemDragInput::AnchoredProcessor);
        input->SetGrabAnchor(0);
    }
    // The grab comes after the switch, so it already starts on the anchored processor.
    SimpleDragModule::OnItemDragBegan(item, eventData);
}

void AutoAnchoredDragModule::OnItemDragEnded(Item& item, PointerEvent& eventData) {
    // The good is released first, while the anchored processor is still active.
    SimpleDragModule::OnItemDragEnded(item, eventData);
    if (IItemDragInput* input = IItemDragInput::Instance()) {
        input->SetActiveProcessor(IItemDragInput::TouchPointProcessor);
        input->ResetGrabAnchor();
    }
}
