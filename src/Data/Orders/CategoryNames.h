#pragma once

#include "Data/OrdersCategory.h"

#include <string>
#include <string_view>

/// The display names of order categories.
class CategoryNames {
public:
    /// The text key of the category's name ("candies" for both sweets kinds); empty for a category without a name.
    static std::string_view GetKeyFor(OrdersCategory category);
    /// The localized name of the category in upper case; empty, without a lookup, for a category without a key.
    static std::string GetLocalizedNameFor(OrdersCategory category);
};
