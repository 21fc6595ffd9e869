#pragma once

#include "Data/ItemCategory.h"
#include "Engine/Core/Fields.h"

#include <cstdint>

/// The shop price of a category: the starting price, raised by the increment at every cost step bought.
struct ItemsCategoryPrices {
    ItemCategory Category = ItemCategory::None;
    int32_t StartingPrice = 0;
    int32_t PriceIncrement = 0;

    static void Describe(Fields<ItemsCategoryPrices>& fields) {
        fields.Remote("Category", &ItemsCategoryPrices::Category);
        fields.Remote("StartingPrice", &ItemsCategoryPrices::StartingPrice);
        fields.Remote("PriceIncrement", &ItemsCategoryPrices::PriceIncrement);
    }
};
