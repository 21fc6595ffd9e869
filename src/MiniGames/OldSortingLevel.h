#pragma once

#include "MiniGames/FoodLevel.h"

/// The plain sorting of goods into boxes, and the kind of every order whose own kind has no level.
class OldSortingLevel : public FoodLevel {
public:
    std::string TrackingName() const override { return "old_sort"; }
    /// Also counts a finished sorting level in the saved progress.
    void PrepareLevelToEnd() override;
};
