#pragma once

#include "MiniGames/BaseLevel.h"

#include <cstdint>

class Refrigerator;

/// The refrigerator mini-game: goods are swapped between the fridge's shelves until each shelf holds one kind, cans
/// by type or packs by size.
class RefrigeratorLevel : public BaseLevel {
public:
    enum class GameType : int32_t {
        Random = 0,
        Cans = 1,
        Packs = 2,
    };

    /// World units from the camera to the plane that goods are dragged on.
    static constexpr float DragPlaneDistance = 12;

    std::string TrackingName() const override { return "refrigerator"; }
    /// The level keeps a value of its own that nothing sets, so the heads-up display shows no counters.
    UIContainerType UIType() const override { return _ownUiType; }
    void SetUIType(UIContainerType type) override { _ownUiType = type; }
    int FinalOrderItemsCount() const override { return 1; }
    bool DistributeFakeOrderItems() const override { return false; }
    float ResultScreenOrderOffsetY() const override { return 0.2f; }

    /// Goods are dragged on a plane facing the camera.
    void PrepareInput() override;
    void StartLevel(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// Opens the fridge's door.
    void LevelStarted() override;
    /// Closes the door and remembers that a fridge was played.
    void PrepareLevelToEnd() override;
    /// One good of the first sample, turned round and lowered into the box.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;

    Refrigerator* GetRefrigerator() const { return _refrigerator.Get(); }

private:
    Ref<Refrigerator> _refrigerator;
    UIContainerType _ownUiType = UIContainerType::None;
};
