#pragma once

#include "MiniGames/BaseLevel.h"

class BlenderBox;

/// The juice bar: the wanted fruits go into the blender, then the camera comes close and the player holds the
/// blender's button until the jar is full enough. The customer gets a glass of the fruits' mean colour.
class JuiceLevel : public BaseLevel {
public:
    std::string TrackingName() const override { return "blender"; }
    UIContainerType UIType() const override { return _ownUiType; }
    void SetUIType(UIContainerType type) override { _ownUiType = type; }
    float DelayInTheEnd() const override { return 0.5f; }
    float ResultScreenOrderOffsetY() const override { return 0.1f; }

    /// Height of the plane that dragged fruits are carried on: high enough that a fruit held over the jar clears its
    /// rim and drops in, rather than pressing against the glass from outside.
    static constexpr float DragPlaneShift = 8.0f;

    /// Carries dragged fruits above the blender's rim.
    void PrepareInput() override;

    /// Takes the blender among the boxes: it catches fruits by itself under tap input, and its failure is tracked.
    void PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    void StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// The catalogue's juice cup in the blender's colour.
    TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) override;
    /// The glass holds juice, not goods.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;
    /// The first call turns to blending; the second, when the juice is done, ends the part.
    std::pair<bool, bool> RunNextStage(Table& table, std::span<const Ref<TargetBox>> targetBoxes,
                                       const CustomersOrder& order) override;

    BlenderBox* GetTargetBox() const { return _targetBox.Get(); }
    bool IsItemsCollected() const { return _isItemsCollected; }

private:
    void StartBlending();
    /// Points a hand at the blender's button until it is first pressed.
    void ShowButtonHint();

    Ref<BlenderBox> _targetBox;
    bool _isItemsCollected = false;
    UIContainerType _ownUiType = UIContainerType::Combined;
};
