#pragma once

#include <cstdint>

/// The liquids of drinks; the catalogue keys its liquid effects by it.
enum class LiquidType : int32_t {
    Empty = -1,
    Water = 0,
    Cola = 1,
    Lemon = 2,
    Orange = 3,
    FreshOrange = 4,
};
