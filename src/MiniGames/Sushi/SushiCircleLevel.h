#pragma once

#include "MiniGames/FoodLevel.h"

class SushiCircleTable;

/// The sushi belt: the customer wants four or six pieces of two kinds, and the player taps the pieces still needed
/// as they ride past, which fly into the numbered places of the sushi box. The filled box itself goes to the
/// customer. The order of a sushi part sets how many pieces it has before its level is made.
class SushiCircleLevel : public FoodLevel {
public:
    static constexpr int MinSushiCount = 4;
    static constexpr int MaxSushiCount = 6;

    /// Pieces of the current sushi order, MinSushiCount or MaxSushiCount; 0 before the first sushi order of a run.
    static int CurrentCount();
    static void SetCurrentCount(int count);

    std::string TrackingName() const override { return "sushi_circle"; }
    UIContainerType UIType() const override { return UIContainerType::Combined; }
    void SetUIType(UIContainerType type) override { BaseLevel::SetUIType(type); }
    float ResultScreenOrderOffsetY() const override { return -0.28f; }

    void PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// The table's own sushi box, filled as the player left it, moved under boxesRoot where a result box waits.
    TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) override;
    /// None: the box already holds the pieces.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;
    /// A tap lets a piece fly only while the order still wants its kind; a wrong one gets a sad face. A piece
    /// already flying or in the box ignores further taps.
    void ReConfigureItemWithTap(Item& item) override;

private:
    void OnStatementFailed(Item& item);

    Ref<TargetBox> _targetBox;
    Ref<SushiCircleTable> _sushiTable;
};
