#pragma once

#include "UI/Tutorials/BaseTutorialTableModule.h"

struct PointerEvent;

/// Slides the hand from the next good to its box; hides when the player picks a good up, and comes back after every
/// release. After the player's first drag, hints wait as idle reminders.
class DragTutorialTableModule : public BaseTutorialTableModule {
public:
    using BaseTutorialTableModule::BaseTutorialTableModule;

    void InitGeneratedItem(Item& item) override;
    void ShowTutorial(Transform& from, Transform& to, float firstDelay) override;
    void HideTutorial() override;
    virtual void OnItemDragBegan(Item& item, PointerEvent& eventData);
    virtual void OnItemDragEnded(Item& item, PointerEvent& eventData);
};
