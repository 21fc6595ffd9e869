#pragma once

#include "Data/Catalogue/CatalogueGood.h"

#include <vector>

/// One amount rule of a burger-like order: the goods it covers, how many pieces of its good an order asks for, and
/// the good chosen for it.
struct ItemOptionsPick {
    std::vector<CatalogueGood> Items;
    bool IsRequired = false;
    int MinAmount = 0; ///< pieces, both ends included
    int MaxAmount = 0;
    /// The good the rule was made for, else one of its available Items; empty when none of them is available.
    CatalogueGood Item;
};

/// The catalogue's amount rules of one burger-like kind of order.
class IItemsOptions {
public:
    virtual ~IItemsOptions() = default;

    /// The rules every order of the kind must follow, in their list order.
    virtual std::vector<ItemOptionsPick> GetRequiredItemsOptions() const = 0;
    /// The first rule covering the good, with that good as its Item; else a rule for the good alone with the kind's
    /// own amounts.
    virtual ItemOptionsPick GetItemOptions(const CatalogueGood& good) const = 0;
};
