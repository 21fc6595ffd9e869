#pragma once

#include "Data/Catalogue/ItemsShopPageData.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Loads the items shop's pages by category on demand and keeps them for the run, a missing page too, so content
/// is asked once per category. The searches look only through pages already loaded.
class ItemsShopPageDataProvider {
public:
    /// The provider of this run, made on first use.
    static ItemsShopPageDataProvider& Instance();

    /// "ItemsShopPageData_" and the category's name without spaces.
    static std::string PageNameFor(ItemCategory category);

    /// The category's page, loaded on first use; nullptr when content has none.
    ItemsShopPageData* GetPageData(ItemCategory category);
    void PrecachePageData(ItemCategory category) { GetPageData(category); }
    /// The first record of the good on the loaded pages, in the order they were loaded; else an empty record.
    ItemsShopPageData::ItemRecord GetItemRecord(const Item& item) const;
    /// The first loaded page with a record of the good, and that record; nothing when no loaded page has one.
    std::optional<std::pair<ItemsShopPageData*, ItemsShopPageData::ItemRecord>>
    TryGetCachedItemData(const Item& item) const;

private:
    std::vector<std::pair<ItemCategory, Ref<ItemsShopPageData>>> _cache; ///< in loading order
};
