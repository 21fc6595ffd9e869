#pragma once

#include <cstdint>

/// Whether the player owns a good; saved per good, a good without an entry being Locked.
enum class ItemAvailability : int32_t {
    Locked = 0,
    OnSale = 1,
    Available = 2,
};
