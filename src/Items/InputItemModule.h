#pragma once

#include "Engine/Input/PointerEvent.h"
#include "Items/ItemModule.h"

/// An item module that hears its good's pointer events while it is enabled: switching it off silences it, which is
/// how goods are passed between dragging and tapping.
class InputItemModule : public ItemModule {
public:
    virtual void OnItemDragBegan(Item& item, PointerEvent& eventData) {}
    virtual void OnItemDragged(Item& item, PointerEvent& eventData) {}
    virtual void OnItemDragEnded(Item& item, PointerEvent& eventData) {}
    virtual void OnItemTapped(Item& item, PointerEvent& eventData) {}
    virtual void OnItemGestureStarted(Item& item, PointerEvent& eventData) {}
    virtual void OnItemGestureEnded(Item& item, PointerEvent& eventData) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};
