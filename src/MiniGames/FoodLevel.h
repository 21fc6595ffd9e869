#pragma once

#include "MiniGames/BaseLevel.h"

/// The base of the kinds whose order is handed over in the catalogue's bag.
class FoodLevel : public BaseLevel {
public:
    int FinalOrderItemsCount() const override { return 10; }
    float ResultScreenOrderOffsetY() const override { return 0.25f; }
    /// A copy of the bag, which has no lid to close.
    TargetBox& CreateBoxForResultScreen(Transform& boxesRoot, const CustomersOrder& order) override;
};
