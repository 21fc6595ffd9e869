#pragma once

#include "MiniGames/Sweets/SweetsLevel.h"

/// Many copies of one candy, counted on the heads-up display as a scale fills.
class CandyShovelLevel : public SweetsLevel {
public:
    std::string TrackingName() const override { return "candy_shovel"; }
    UIContainerType UIType() const override { return _ownUiType; }
    void SetUIType(UIContainerType type) override { _ownUiType = type; }

private:
    UIContainerType _ownUiType = UIContainerType::Scales;
};
