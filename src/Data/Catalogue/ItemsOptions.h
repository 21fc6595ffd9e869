#pragma once

#include "Data/Catalogue/IItemsOptions.h"
#include "Data/Catalogue/ItemOptions.h"

#include <vector>

/// The amount rules of one burger-like kind of order: rules for some goods, and the amounts of every other good.
class ItemsOptions : public IItemsOptions {
public:
    static void Describe(Fields<ItemsOptions>& fields);

    ItemsOptions() = default;
    ItemsOptions(int32_t minAmount, int32_t maxAmount, std::vector<ItemOptions> overrides)
        : _minAmount(minAmount), _maxAmount(maxAmount), _overrides(std::move(overrides)) {}

    int32_t MinAmount() const { return _minAmount; }
    int32_t MaxAmount() const { return _maxAmount; }
    const std::vector<ItemOptions>& Overrides() const { return _overrides; }

    /// A copy of the first rule covering the good, with that good chosen; else a rule for the good alone with this
    /// kind's own amounts.
    ItemOptions GetItemOptions(const Item& item) const;
    /// Copies of the required rules in list order, none with a good chosen yet.
    std::vector<ItemOptions> GetRequiredItemsOptionsList() const;

    std::vector<ItemOptionsPick> GetRequiredItemsOptions() const override;
    ItemOptionsPick GetItemOptions(const CatalogueGood& good) const override;

private:
    int32_t _minAmount = 0;
    int32_t _maxAmount = 0;
    std::vector<ItemOptions> _overrides;
};
