#pragma once

#include <cstdint>

/// How the player plays goods: dragged, or tapped and sent to their box.
enum class InputModuleType : int32_t {
    Drag = 0,
    Tap = 1,
};
