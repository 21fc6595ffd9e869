#pragma once

#include "Data/OrdersCategory.h"
#include "Engine/Core/Fields.h"

#include <cstdint>

/// One row of the unlock sequence: a category and the levels played with it before the next row's category opens.
/// A row of 0 levels is open from the start.
struct OrdersCategoryUnlockStep {
    OrdersCategory Category{};
    int32_t Levels = 0;

    static void Describe(Fields<OrdersCategoryUnlockStep>& fields) {
        fields.Remote("Category", &OrdersCategoryUnlockStep::Category);
        fields.Remote("Levels", &OrdersCategoryUnlockStep::Levels);
    }
};
