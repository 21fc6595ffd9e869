#pragma once

#include "Data/OrdersCategory.h"

#include <string_view>

/// The display names of order categories.
class CategoryNames {
public:
    /// The text key of the category's name ("candies" for both sweets kinds); empty for a category without a name.
    static std::string_view GetKeyFor(OrdersCategory category);
};
