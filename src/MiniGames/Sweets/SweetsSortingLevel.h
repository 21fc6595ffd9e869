#pragma once

#include "MiniGames/Sweets/SweetsLevel.h"

/// Candies of several kinds pour from their own generators and are sorted into their boxes.
class SweetsSortingLevel : public SweetsLevel {
public:
    std::string TrackingName() const override { return "sweets"; }
    Vector3 LidRotation() const override { return Vector3(0, -140, 0); }
    /// Also counts a finished sorting level in the saved progress.
    void PrepareLevelToEnd() override;
};
