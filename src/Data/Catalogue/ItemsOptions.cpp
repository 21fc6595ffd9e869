/*
 * Decides how many pieces of a good an order may ask for. A lookup walks the overrides in list
 * order and stops at the first match, so a narrow rule must stand before a broader one. The
 * overloads for plain catalogue goods reuse the Item-based lookups and turn the results into
 * picks.
 */
#include "Data/Catalogue/ItemsOptions.h"

#include "Items/Item.h"

#include <stdexcept>

void ItemsOptions::Describe(Fields<ItemsOptions>& fields) {
    fields.Add("_minAmount", &ItemsOptions::_minAmount);
    fields.Add("_maxAmount", &ItemsOptions::_maxAmount);
    fields.Add("_overrides", &ItemsOptions::_overrides);
}

ItemOptions ItemsOptions::GetItemOptions(const Item& item) const {
    // The loop copies each rule on purpose: SetItem then marks the good on the returned copy, and
    // the stored override stays unchanged for the next lookup.
    for (ItemOptions options : _overrides)
        if (options.IsMatched(item)) {
            options.SetItem(const_cast<Item*>(&item));
            return options;
        }
    Ref<Item> good = const_cast<Item*>(&item);
    return ItemOptions({good}, false, _minAmount, _maxAmount, good);
}

std::vector<ItemOptions> ItemsOptions::GetRequiredItemsOptionsList() const {
    std::vector<ItemOptions> required;
    for (const ItemOptions& options : _overrides)
        if (options.IsRequired())
            required.push_back(options);
    return required;
}

std::vector<ItemOptionsPick> ItemsOptions::GetRequiredItemsOptions() const {
    std::vector<ItemOptionsPick> picks;
    for (ItemOptions& options : GetRequiredItemsOptionsList())
        picks.push_back(options.ToPick());
    return picks;
}

ItemOptionsPick ItemsOptions::GetItemOptions(const CatalogueGood& good) const {
    const Item* item = dynamic_cast<const Item*>(good.Get());
    if (!item)
        throw std::invalid_argument("amount rules are asked about something that is not a good of the catalogue");
    return GetItemOptions(*item).ToPick();
}
