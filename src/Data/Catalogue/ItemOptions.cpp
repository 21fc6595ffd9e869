/*
 * Turns one amount rule into the pick an order reads, drawing a good at random among the available
 * ones when the rule has none chosen yet.
 */
#include "Data/Catalogue/ItemOptions.h"

#include "Engine/Math/Random.h"
#include "Items/Item.h"

void ItemOptions::Describe(Fields<ItemOptions>& fields) {
    fields.Add("_items", &ItemOptions::_items);
    fields.Add("_isRequired", &ItemOptions::_isRequired);
    fields.Add("_minAmount", &ItemOptions::_minAmount);
    fields.Add("_maxAmount", &ItemOptions::_maxAmount);
}

Item* ItemOptions::GetItem() {
    // A good already set or drawn is returned without asking again whether it is available.
    if (Item* chosen = _item.Get())
        return chosen;
    std::vector<Item*> available;
    for (const Ref<Item>& good : _items)
        if (Item* live = good.Get(); live && live->IsAvailable())
            available.push_back(live);
    if (available.empty())
        return nullptr;
    // A single available good takes no random draw.
    size_t pick = available.size() > 1 ? size_t(Random::Shared().Range(0, int(available.size()))) : 0;
    _item = available[pick];
    return available[pick];
}

bool ItemOptions::IsMatched(const Item& item) const {
    for (const Ref<Item>& good : _items)
        if (Item::Comparer(good, &item))
            return true;
    return false;
}

// Not const, because GetItem may store its draw in this object.
ItemOptionsPick ItemOptions::ToPick() {
    ItemOptionsPick pick;
    pick.Items.assign(_items.begin(), _items.end());
    pick.IsRequired = _isRequired;
    pick.MinAmount = _minAmount;
    pick.MaxAmount = _maxAmount;
    pick.Item = GetItem();
    return pick;
}
