#pragma once

namespace Quib {

/// How a set of drawn numbers is ordered; Undefined keeps the order of drawing.
enum class SortingOrder { Undefined = 0, Ascending = 1, Descending = 2 };

} // namespace Quib
