#pragma once

#include "Items/InputModules/SimpleDragModule.h"

/// Drags its good by the finger's motion relative to where it was grabbed: the manager's anchored processor, with no
/// lift, for the length of this module's drag. Afterwards the manager is back on the touch point and its default
/// lift, whatever it was on before.
class AutoAnchoredDragModule : public SimpleDragModule {
public:
    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
    void OnItemDragEnded(Item& item, PointerEvent& eventData) override;
};
