#pragma once

#include <cstdint>

/// Which layout of target counters the heads-up display shows during a level.
enum class UIContainerType : int32_t {
    None = 0,
    Jointed = 1,
    Combined = 2,
    Drinks = 3,
    Horror = 4,
    Scales = 5,
    Burger = 6,
    CombinedStage2 = 7,
    Single = 8,
};
