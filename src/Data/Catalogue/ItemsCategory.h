#pragma once

#include "Data/ItemCategory.h"
#include "Engine/Core/Fields.h"
#include "Framework/UI/Sprite.h"

#include <optional>
#include <vector>

class Item;

/// One entry of the item catalogue: goods of a category, free ones first, then those sold for money and those
/// unlocked by a rewarded advert.
class ItemsCategory {
public:
    static void Describe(Fields<ItemsCategory>& fields);

    ItemsCategory() = default;
    ItemsCategory(ItemCategory category, std::vector<Ref<Item>> freeItems, std::vector<Ref<Item>> itemsForMoney = {},
                  std::vector<Ref<Item>> itemsForAds = {})
        : _category(category), _freeItems(std::move(freeItems)), _itemsForMoney(std::move(itemsForMoney)),
          _itemsForAds(std::move(itemsForAds)) {}

    ItemCategory Category() const { return _category; }
    /// The icon shown for goods of this category; its texture is empty when there is none.
    const ZorvTools::UI::Sprite& MissionIcon() const { return _missionIcon; }
    const std::vector<Ref<Item>>& FreeItems() const { return _freeItems; }
    const std::vector<Ref<Item>>& ItemsForMoney() const { return _itemsForMoney; }
    const std::vector<Ref<Item>>& ItemsForAds() const { return _itemsForAds; }
    /// The free, money and advert goods in that order, each GUID once; worked out on first use and kept.
    const std::vector<Ref<Item>>& Items() const;

private:
    ItemCategory _category = ItemCategory::Fruits;
    ZorvTools::UI::Sprite _missionIcon;
    std::vector<Ref<Item>> _freeItems;
    std::vector<Ref<Item>> _itemsForMoney;
    std::vector<Ref<Item>> _itemsForAds;
    mutable std::optional<std::vector<Ref<Item>>> _items;
};
