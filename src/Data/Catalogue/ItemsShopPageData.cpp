/*
 * Binds the page's stored fields to their names and finds a good's record by scanning the list
 * from the front.
 */
#include "Data/Catalogue/ItemsShopPageData.h"

#include "Engine/Content/AssetType.h"
#include "Items/Item.h"
#include "Items/Modules/ItemShopIcon.h"

REGISTER_ASSET(ItemsShopPageData, Asset);

void ItemsShopPageData::ItemRecord::Describe(Fields<ItemRecord>& fields) {
    fields.Add("Item", &ItemRecord::Item);
    fields.Add("ShopIcon", &ItemRecord::ShopIcon);
}

void ItemsShopPageData::Describe(Fields<ItemsShopPageData>& fields) {
    fields.Add("_category", &ItemsShopPageData::_category);
    fields.Add("_categoryIcon", &ItemsShopPageData::_categoryIcon);
    fields.Add("_iconScale", &ItemsShopPageData::_iconScale);
    fields.Add("_iconPositionOffset", &ItemsShopPageData::_iconPositionOffset);
    fields.Add("_iconRotation", &ItemsShopPageData::_iconRotation);
    fields.Add("_records", &ItemsShopPageData::_records);
}

ItemsShopPageData::ItemRecord ItemsShopPageData::GetItemRecord(const ::Item& item) const {
    // Rows without a good are skipped before the comparison, so an unfilled row cannot match. If a
    // good stands in two rows, the earlier one supplies the icon.
    for (const ItemRecord& record : _records)
        if (record.Item && Item::Comparer(record.Item, &item))
            return record;
    return {};
}
