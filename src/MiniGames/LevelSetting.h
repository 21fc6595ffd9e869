#pragma once

#include "Data/Orders/CustomersOrder.h"

#include <memory>

class BaseLevel;

/// Makes the level of an order part's kind.
class LevelSetting {
public:
    /// A new level each call; a kind without a level of its own plays as the plain sorting level.
    static std::unique_ptr<BaseLevel> GetFor(CustomersOrder::TargetSetting setting);
};
