#pragma once

#include "UI/Tutorials/DragTutorialTableModule.h"

/// A drag hint for tables the player works on again and again: a drag only hides it, so every hint keeps the table's
/// short first delay.
class MultipleDragTutorialTableModule : public DragTutorialTableModule {
public:
    using DragTutorialTableModule::DragTutorialTableModule;

    void OnItemDragBegan(Item& item, PointerEvent& eventData) override;
};
