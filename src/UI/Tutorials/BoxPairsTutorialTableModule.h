#pragma once

#include "UI/Tutorials/BaseTutorialTableModule.h"

class BoxPairsContainer;

/// The pairs game's first hint: presses the hand on a box, then on its twin, and again after a wrong pair, until
/// the player finds a first pair.
class BoxPairsTutorialTableModule : public BaseTutorialTableModule {
public:
    /// Seconds before the hint comes back after a tap that found no pair.
    static constexpr float ReshowDelay = 0.2f;

    /// offset: world units added to the hand's point on a box.
    BoxPairsTutorialTableModule(TableWithTutorial& table, Vector3 offset);

    void InitGeneratedItem(Item& item) override;
    void ShowTutorial(Transform& from, Transform& to, float firstDelay) override;
    void HideTutorial() override;

private:
    void OnContainerTapped(BoxPairsContainer& container);

    Vector3 _offset;
};
