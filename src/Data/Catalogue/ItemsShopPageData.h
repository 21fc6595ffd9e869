#pragma once

#include "Data/ItemCategory.h"
#include "Engine/Content/Asset.h"
#include "Engine/Math/Vector.h"
#include "Framework/UI/Sprite.h"

#include <vector>

class Item;
class ItemShopIcon;

/// The layout of one page of the items shop, a settings asset per category: its tab icon, how the goods' icons are
/// posed and which icon stands for each good.
class ItemsShopPageData : public Asset {
public:
    /// A good of the page and the template of its shop icon; both empty for no record.
    struct ItemRecord {
        Ref<::Item> Item;
        Ref<ItemShopIcon> ShopIcon;

        static void Describe(Fields<ItemRecord>& fields);
    };

    static void Describe(Fields<ItemsShopPageData>& fields);

    ItemCategory Category() const { return _category; }
    const ZorvTools::UI::Sprite& CategoryIcon() const { return _categoryIcon; }
    const std::vector<ItemRecord>& Records() const { return _records; }
    float IconScale() const { return _iconScale; }
    Vector3 IconPositionOffset() const { return _iconPositionOffset; }
    /// Euler degrees.
    Vector3 IconRotation() const { return _iconRotation; }

    /// The first record of that good (same object or GUID), else an empty record.
    ItemRecord GetItemRecord(const ::Item& item) const;

private:
    ItemCategory _category = ItemCategory::Fruits;
    ZorvTools::UI::Sprite _categoryIcon;
    float _iconScale = 100;
    Vector3 _iconPositionOffset{0.0f, 0.0f, 0.0f};
    Vector3 _iconRotation{-30.0f, 45.0f, -20.0f};
    std::vector<ItemRecord> _records;
};
