#pragma once

#include "MiniGames/Donuts/DonutsTableSetting.h"
#include "MiniGames/FoodLevel.h"

#include <string_view>

class DonutTable;

/// The donut stacks mini-game: the order's donuts are sorted by kind onto bolts, one tap to lift a donut and one to
/// drop it. Every donut order first chooses the table its level will use. The horror variant plays the same.
class DonutLevel : public FoodLevel {
public:
    static constexpr std::string_view ConfigAssetName = "DonutsSetting";

    explicit DonutLevel(bool isHorror) : _isHorror(isHorror) {}

    /// The table chosen by the latest donut order; zero counts before the first one of a run.
    static const DonutsTableSetting& Settings();
    /// Draws the table of the coming donut level from the stage of progress the saved donut count has reached.
    /// Without the settings asset, or with an empty stage, it logs an error and keeps the previous table.
    static void CreateCurrentConfig();

    bool IsHorror() const { return _isHorror; }
    std::string TrackingName() const override { return _isHorror ? "horror_donuts" : "donuts"; }
    float ResultScreenOrderOffsetY() const override { return -0.25f; }
    /// Donuts are never tapped themselves: the bolts take the taps.
    void ReConfigureItemWithTap(Item&) override {}
    void PrepareLevelToStart(Table& table, std::span<const Ref<TargetBox>> targetBoxes) override;
    /// Fills the table's result box with one donut of each kind; no generator is needed.
    Ref<ItemsGenerator> PrepareFinalOrderContentGenerator(TargetBox& box, std::span<const Ref<Item>> targetSamples,
                                                          const PhysicsMaterial& samplesMaterial) override;
    /// The table's result box itself, moved to the result boxes' waiting place; throws std::logic_error without a
    /// donut table.
    TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) override;
    /// Also counts a finished donut level in the saved progress.
    void PrepareLevelToEnd() override;

    DonutTable* GetDonutTable() const { return _donutTable.Get(); }

private:
    bool _isHorror = false;
    Ref<DonutTable> _donutTable;
};
