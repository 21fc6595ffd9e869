#pragma once

#include "Data/ItemCategory.h"
#include "Data/Orders/CustomerQuote.h"
#include "Data/Orders/CustomersOrder.h"
#include "Data/OrdersCategory.h"
#include "Engine/Core/Fields.h"

#include <vector>

/// A designer row of the pool that the order factories draw from: one kind of order part and where its goods come
/// from. Rows are found by their category.
class RandomOrdersCategory {
public:
    static void Describe(Fields<RandomOrdersCategory>& fields);

    RandomOrdersCategory() = default;
    RandomOrdersCategory(OrdersCategory category, CustomersOrder::TargetSetting setting,
                         CustomersOrder::SortMode sorting, std::vector<ItemCategory> itemsCategories,
                         RandomOrdersQuotes quotes = {})
        : _category(category), _setting(setting), _sorting(sorting), _itemsCategories(std::move(itemsCategories)),
          _quotes(std::move(quotes)) {}

    OrdersCategory GetOrdersCategory() const { return _category; }
    CustomersOrder::TargetSetting Setting() const { return _setting; }
    CustomersOrder::SortMode Sorting() const { return _sorting; }
    /// The catalogue categories the part's goods are drawn from.
    const std::vector<ItemCategory>& ItemsCategories() const { return _itemsCategories; }
    const RandomOrdersQuotes& Quotes() const { return _quotes; }

private:
    OrdersCategory _category{};
    CustomersOrder::TargetSetting _setting = CustomersOrder::TargetSetting::BaseBoxes;
    CustomersOrder::SortMode _sorting = CustomersOrder::SortMode::OneItemOneBox;
    std::vector<ItemCategory> _itemsCategories;
    RandomOrdersQuotes _quotes;
};
