#pragma once

#include "MiniGames/FoodLevel.h"

/// The scales mini-game: goods of one kind and its halves are weighed out to the customer's amount.
class ScalesLevel : public FoodLevel {
public:
    std::string TrackingName() const override { return "scales"; }
    /// The level keeps a value of its own that nothing sets, so the heads-up display shows no counters.
    UIContainerType UIType() const override { return _ownUiType; }
    void SetUIType(UIContainerType type) override { _ownUiType = type; }
    /// Also remembers that the scales were played.
    void PrepareLevelToEnd() override;

private:
    UIContainerType _ownUiType = UIContainerType::None;
};
