#pragma once

#include "UI/Tutorials/BaseTutorialTableModule.h"

class ExtendedCollectAction;

/// Presses the hand on the next good to tap; hides when a good starts its flight to a box, and comes back when it
/// lands. After the player's first tap, hints wait as idle reminders.
class TapTutorialTableModule : public BaseTutorialTableModule {
public:
    using BaseTutorialTableModule::BaseTutorialTableModule;

    void InitGeneratedItem(Item& item) override;
    void ShowTutorial(Transform& from, Transform& to, float firstDelay) override;
    void HideTutorial() override;

private:
    void OnCollectionStarted(ExtendedCollectAction& action);
    void OnCollectionEnded(ExtendedCollectAction& action);
};
