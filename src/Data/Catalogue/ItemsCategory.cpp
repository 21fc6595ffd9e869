/*
 * Merges the three lists of a catalogue entry into one list without empty references or repeats.
 */
#include "Data/Catalogue/ItemsCategory.h"

#include "Items/Item.h"

#include <algorithm>

void ItemsCategory::Describe(Fields<ItemsCategory>& fields) {
    fields.Add("_category", &ItemsCategory::_category);
    fields.Add("_missionIcon", &ItemsCategory::_missionIcon);
    fields.Add("_freeItems", &ItemsCategory::_freeItems);
    fields.Add("_itemsForMoney", &ItemsCategory::_itemsForMoney);
    fields.Add("_itemsForAds", &ItemsCategory::_itemsForAds);
}

const std::vector<Ref<Item>>& ItemsCategory::Items() const {
    // The first call fixes the result, so the three lists must be filled before it.
    if (_items)
        return *_items;
    std::vector<Ref<Item>>& items = _items.emplace();
    for (const std::vector<Ref<Item>>* list : {&_freeItems, &_itemsForMoney, &_itemsForAds})
        for (const Ref<Item>& good : *list) {
            if (!good)
                continue;
            // Free [A], money [B, A] and adverts [C] give A, B, C: the earliest place wins.
            bool listed =
                std::ranges::any_of(items, [&](const Ref<Item>& other) { return Item::Comparer(other, good); });
            if (!listed)
                items.push_back(good);
        }
    return items;
}
