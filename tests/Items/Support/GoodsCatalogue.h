/*
 * Serves a list of item templates through the catalogue interface, so code that asks for the
 * current catalogue gets the goods a test has added. Lookups by category, GUID and availability
 * answer from that list and the items themselves. Questions about halves, sizes, groups, spoiled
 * versions and textures get empty or false answers.
 */
#pragma once

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Items/Item.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamAssets.h"

#include <map>
#include <vector>

/// The catalogue seam over goods' templates: each good is an Item template in a category, found by its own GUID.
/// It installs itself while it lives.
class GoodsCatalogue : public IItemsCatalogue {
public:
    GoodsCatalogue() { SetCurrent(this); }
    // Steps down only if it is still the current one, so a catalogue installed later stays in
    // place.
    ~GoodsCatalogue() override {
        if (HasCurrent() && &Current() == this)
            SetCurrent(nullptr);
    }
    GoodsCatalogue(const GoodsCatalogue&) = delete;
    GoodsCatalogue& operator=(const GoodsCatalogue&) = delete;

    // Goods keep the order they were added in, and nothing is merged: a good added twice is listed
    // twice.
    void Add(Item& good, ItemCategory category) { _goods.push_back({&good, category}); }

    std::vector<CatalogueGood> GetItems(ItemCategory category) const override {
        std::vector<CatalogueGood> goods;
        for (const Entry& entry : _goods)
            if (entry.category == category)
                goods.push_back(entry.good.Get());
        return goods;
    }
    std::vector<CatalogueGood> GetAllItems(ItemCategory category) const override { return GetItems(category); }
    // An unknown GUID gives an empty good, and in GetCategoryFor the category None.
    CatalogueGood GetItem(const Guid& id) const override {
        const Entry* entry = Find(id);
        return entry ? CatalogueGood(entry->good.Get()) : CatalogueGood();
    }
    ItemCategory GetCategoryFor(const Guid& id) const override {
        const Entry* entry = Find(id);
        return entry ? entry->category : ItemCategory::None;
    }
    CatalogueGood IceCube() const override { return {}; }
    // Both burger calls return the same options object, which lives as long as the catalogue.
    const IItemsOptions& BurgerItemsOptions() const override { return _options; }
    const IItemsOptions& TrashBurgerItemsOptions() const override { return _options; }
    const InfinityIceCreamAssets& GetInfinityIceCreamAssets() const override { return _iceCream; }
    // The good must hold an Item, as the result of the cast is used at once; an empty good must
    // not be passed here or to IsAvailable.
    Guid GetId(const CatalogueGood& good) const override { return good.As<Item>()->Id(); }
    bool IsAvailable(const CatalogueGood& good) const override { return good.As<Item>()->IsAvailable(); }
    CatalogueGood GetSpoiledVersion(const CatalogueGood&) const override { return {}; }
    CatalogueGood GetHalf(const CatalogueGood&) const override { return {}; }
    bool HasSizes(const CatalogueGood&) const override { return false; }
    bool IsItemsGroup(const CatalogueGood&) const override { return false; }
    bool FitsBoxPairs(const CatalogueGood&) const override { return false; }
    CatalogueGood GetItemForBlender(const CatalogueGood&) const override { return {}; }
    Ref<Texture> GetMainTexture(const CatalogueGood&) const override { return {}; }

private:
    struct Entry {
        Ref<Item> good;
        ItemCategory category;
    };
    struct NoOptions : IItemsOptions {
        std::vector<ItemOptionsPick> GetRequiredItemsOptions() const override { return {}; }
        // Whatever good is asked about comes back as its own only option.
        ItemOptionsPick GetItemOptions(const CatalogueGood& good) const override { return {{good}, false, 1, 1, good}; }
    };

    const Entry* Find(const Guid& id) const {
        for (const Entry& entry : _goods)
            if (entry.good && entry.good->Id() == id)
                return &entry;
        return nullptr;
    }

    std::vector<Entry> _goods;
    NoOptions _options;
    InfinityIceCreamAssets _iceCream;
};
