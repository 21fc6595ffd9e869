#pragma once

#include <cstdint>

/// The elixirs a VIP brewing visit can ask for; saved as numbers among the shown elixirs.
enum class ElixirType : int32_t {
    Beauty = 0,
    Love = 1,
    Strength = 2,
    Resurrection = 3,
    Invisibility = 4,
    Growth = 5,
};
