/*
 * Turns a category into an asset name, loads that page once and answers record searches from what
 * is cached. GetPageData is the step that fills the cache, so a search finds nothing for a
 * category until its page has been requested or precached.
 */
#include "Data/Catalogue/ItemsShopPageDataProvider.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/RunState.h"
#include "Framework/Singletons/ScriptableSingleton.h"
#include "Items/Item.h"

#include <algorithm>

ItemsShopPageDataProvider& ItemsShopPageDataProvider::Instance() {
    static RunStatic<ItemsShopPageDataProvider> provider;
    return *provider;
}

std::string ItemsShopPageDataProvider::PageNameFor(ItemCategory category) {
    std::string name = EnumNames::NameOf(typeid(ItemCategory), int64_t(category));
    std::erase(name, ' ');
    return "ItemsShopPageData_" + name;
}

ItemsShopPageData* ItemsShopPageDataProvider::GetPageData(ItemCategory category) {
    auto cached = std::ranges::find(_cache, category, &std::pair<ItemCategory, Ref<ItemsShopPageData>>::first);
    if (cached != _cache.end())
        return cached->second.Get();
    std::string name = PageNameFor(category);
    // Existence is checked before loading, and a null result is cached below as well, so a
    // category without a page is not looked up again.
    ItemsShopPageData* page = ZorvTools::HasSettingsAsset(name) ? Resources::Load<ItemsShopPageData>(name) : nullptr;
    _cache.emplace_back(category, page);
    return page;
}

ItemsShopPageData::ItemRecord ItemsShopPageDataProvider::GetItemRecord(const Item& item) const {
    if (auto found = TryGetCachedItemData(item))
        return found->second;
    return {};
}

std::optional<std::pair<ItemsShopPageData*, ItemsShopPageData::ItemRecord>>
ItemsShopPageDataProvider::TryGetCachedItemData(const Item& item) const {
    // The cache can hold null pages, hence the check. A record without a good means this page has
    // no match, and the search moves on.
    for (const auto& [category, page] : _cache) {
        ItemsShopPageData* live = page.Get();
        if (!live)
            continue;
        ItemsShopPageData::ItemRecord record = live->GetItemRecord(item);
        if (record.Item)
            return std::pair{live, record};
    }
    return std::nullopt;
}
