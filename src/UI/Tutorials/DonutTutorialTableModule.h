#pragma once

#include "UI/Tutorials/BaseTutorialTableModule.h"

/// The donut table's first-move hint: the hand presses a bolt of donuts until one is lifted, then the empty bolt
/// until the donut is dropped there. Putting the donut back, or dropping it elsewhere, starts the hint over. Shown
/// until the player's first move onto an empty bolt.
class DonutTutorialTableModule : public BaseTutorialTableModule {
public:
    /// Seconds before the hand moves on to its next bolt.
    static constexpr float StepDelay = 0.2f;

    using BaseTutorialTableModule::BaseTutorialTableModule;

    /// 0 not shown yet, 1 on a bolt of donuts, 2 on the empty bolt, 3 finished.
    int State() const { return _tutorialState; }

    void InitGeneratedItem(Item&) override {}
    /// Presses from; to is not used.
    void ShowTutorial(Transform& from, Transform& to, float firstDelay) override;
    void HideTutorial() override;
    /// Follows a tap on a bolt: isEmpty when the bolt started empty, moveDonutDown when a donut came down.
    void Next(bool isEmpty, bool moveDonutDown);

private:
    void ShowOn(Ref<Transform> bolt);

    int _tutorialState = 0;
};
