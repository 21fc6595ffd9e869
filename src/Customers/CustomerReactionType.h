#pragma once

#include <cstdint>

/// Which reaction a customer plays next: a common one, or the look of a drunk elixir.
enum class CustomerReactionType : int32_t {
    Common = 0,
    Beauty = 1,
    Love = 2,
    Strong = 3,
};
