#pragma once

#include <limits>

/// The ranks of a composite button's containers; the highest shown wins.
namespace ComplexButtonContainerPriority {
inline constexpr int DisabledContainerPriority = std::numeric_limits<int>::min();
inline constexpr int AdsContainerPriority = 5;
inline constexpr int TicketsContainerPriority = 10;
inline constexpr int VipContainerPriority = 15;
inline constexpr int MaxContainerPriority = std::numeric_limits<int>::max();
} // namespace ComplexButtonContainerPriority
