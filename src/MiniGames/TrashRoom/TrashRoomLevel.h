#pragma once

#include "MiniGames/FoodLevel.h"

class BowDragProcessor;
class TrashRoomTable;

/// The trash room: the player loads goods into a slingshot and shoots them into the bin. Fresh goods count as much
/// as spoiled ones; only the customer's bag shows the difference.
class TrashRoomLevel : public FoodLevel {
public:
    /// World units of the items drag plane's height while the sling is used.
    static constexpr float DragPlaneShift = 8.1f;

    std::string TrackingName() const override { return "trash_room"; }
    UIContainerType UIType() const override { return _ownUiType; }
    void SetUIType(UIContainerType type) override { _ownUiType = type; }

    /// The sling on the raised drag plane, pulled from the good itself (no lift of the held good).
    void PrepareInput() override;
    void PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// Only the first sample when no fresh good reached the bin.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;

    BowDragProcessor* BowProcessor() const { return _bowProcessor; }

private:
    BowDragProcessor* _bowProcessor = nullptr;
    Ref<TrashRoomTable> _table;
    UIContainerType _ownUiType = UIContainerType::Combined;
};
