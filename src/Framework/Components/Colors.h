#pragma once

#include "Engine/Math/Color.h"

namespace ZorvTools {

/// Colours the interface fades to and from.
class Colors {
public:
    static constexpr Color TransparentWhite{1, 1, 1, 0};
    static constexpr Color TransparentBlack{0, 0, 0, 0};
};

} // namespace ZorvTools
