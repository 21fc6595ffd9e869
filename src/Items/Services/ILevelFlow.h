#pragma once

#include "Engine/Core/Object.h"

#include <vector>

class BaseBox;

/// What tables and their hints need of the game's level flow: whether play is on, and the boxes the player fills.
/// The level flow is a component of the loaded scenes that implements this.
class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;

    /// True from the moment the player may act until the level's boxes are complete or it is left.
    virtual bool IsLevelInProgress() const = 0;
    /// The current order part's boxes, in order.
    virtual std::vector<Ref<BaseBox>> LevelBoxes() const = 0;

    /// The level flow of the loaded scenes, or nullptr.
    static ILevelFlow* Instance();
};
