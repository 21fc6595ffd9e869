/*
 * Keeps the goods of a test in memory and answers the questions of IItemsCatalogue from a record
 * of facts per good. Add and Register append to parallel lists, and About finds the record of a
 * good through its position, which the queries about single goods rely on. Tests shape the answers
 * by changing those records and the public fields. The object makes itself the current catalogue
 * while it lives, so code that asks for the current one gets this.
 */
#pragma once

#include "Data/Catalogue/IItemsCatalogue.h"
#include "Engine/Scene/SceneObject.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamAssets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A catalogue of a few goods made in the test: each good is a bare object with the facts the orders ask about.
class FakeCatalogue : public IItemsCatalogue {
public:
    struct Facts {
        // Register fills the first four fields by position, so their order has to match its
        // initializer. The rest start as "none" or "no" until a test changes them through About.
        std::string name;
        Guid id;
        ItemCategory category = ItemCategory::None;
        bool available = true;
        CatalogueGood spoiled;
        CatalogueGood half;
        CatalogueGood forBlender;
        bool sizes = false;
        bool group = false;
        bool boxPairs = false;
        Ref<Texture> texture;
    };

    /// Amount rules of a burger-like kind; a rule's good is its first available one.
    class Options : public IItemsOptions {
    public:
        explicit Options(const FakeCatalogue& catalogue) : _catalogue(catalogue) {}

        std::vector<ItemOptionsPick> GetRequiredItemsOptions() const override {
            std::vector<ItemOptionsPick> required;
            // Copies each pick on purpose: the chosen good is set on the copy, and the overrides
            // stay as the test wrote them. If none of its goods is available, a required pick is
            // still returned, with Item as the override had it.
            for (ItemOptionsPick pick : overrides)
                if (pick.IsRequired) {
                    for (const CatalogueGood& good : pick.Items)
                        if (_catalogue.IsAvailable(good)) {
                            pick.Item = good;
                            break;
                        }
                    required.push_back(pick);
                }
            return required;
        }
        // The first override that covers the good decides, and Item becomes the good asked about.
        // With no override the good is optional, with amounts from minAmount to maxAmount.
        // Availability plays no part here.
        ItemOptionsPick GetItemOptions(const CatalogueGood& good) const override {
            for (ItemOptionsPick pick : overrides)
                if (std::ranges::find(pick.Items, good) != pick.Items.end()) {
                    pick.Item = good;
                    return pick;
                }
            return {{good}, false, minAmount, maxAmount, good};
        }

        std::vector<ItemOptionsPick> overrides;
        int minAmount = 1;
        int maxAmount = 1;

    private:
        const FakeCatalogue& _catalogue;
    };

    FakeCatalogue() { IItemsCatalogue::SetCurrent(this); }
    ~FakeCatalogue() override {
        // Clears the current catalogue only if it is still this one, so another that has taken
        // over in the meantime stays in place.
        if (IItemsCatalogue::HasCurrent() && &IItemsCatalogue::Current() == this)
            IItemsCatalogue::SetCurrent(nullptr);
    }

    /// A new good of the category, with the next GUID.
    CatalogueGood Add(std::string name, ItemCategory category, bool available = true) {
        // Objects are held by pointer, so their addresses, which serve as the goods, stay the same
        // when the vector grows.
        _objects.push_back(std::make_unique<Object>());
        return Register(*_objects.back(), std::move(name), category, available);
    }
    /// An object made elsewhere, such as a component on a template, taken as a good.
    CatalogueGood Register(Object& object, std::string name, ItemCategory category, bool available = true) {
        // Takes no ownership: the object must outlive its use as a good. The last byte of the GUID
        // is the running number from 1, so ids are distinct for up to 255 goods.
        Guid::Bytes bytes{};
        bytes[15] = uint8_t(_facts.size() + 1);
        // Facts and goods must grow together, since the same index links them.
        _facts.push_back({std::move(name), Guid(bytes), category, available});
        _goods.push_back(&object);
        return &object;
    }
    // Throws for a good that was not registered. The reference points into a vector and may be
    // invalid after the next Add. Writing About(x).half = Add(...) still works, because C++
    // evaluates the right side of an assignment first.
    Facts& About(const CatalogueGood& good) {
        auto found = std::ranges::find(_goods, good);
        if (found == _goods.end())
            throw std::logic_error("not a good of the fake catalogue");
        return _facts[size_t(found - _goods.begin())];
    }
    const Facts& About(const CatalogueGood& good) const { return const_cast<FakeCatalogue*>(this)->About(good); }
    // Accepts an empty good, for which About would throw.
    std::string NameOf(const CatalogueGood& good) const { return good ? About(good).name : "(none)"; }

    // Unavailable goods are included, and goods come in the order they were added.
    std::vector<CatalogueGood> GetItems(ItemCategory category) const override { return GetAllItems(category); }
    std::vector<CatalogueGood> GetAllItems(ItemCategory category) const override {
        std::vector<CatalogueGood> goods;
        for (size_t i = 0; i < _goods.size(); ++i)
            if (_facts[i].category == category)
                goods.push_back(_goods[i]);
        return goods;
    }
    // Gives an empty good for an unknown id, and never matches an empty id.
    CatalogueGood GetItem(const Guid& id) const override {
        for (size_t i = 0; i < _goods.size(); ++i)
            if (_facts[i].id == id && !id.IsEmpty())
                return _goods[i];
        return {};
    }
    ItemCategory GetCategoryFor(const Guid& id) const override {
        CatalogueGood good = GetItem(id);
        return good ? About(good).category : ItemCategory::None;
    }
    CatalogueGood IceCube() const override { return iceCube; }
    const IItemsOptions& BurgerItemsOptions() const override { return burgerOptions; }
    const IItemsOptions& TrashBurgerItemsOptions() const override { return trashBurgerOptions; }
    const InfinityIceCreamAssets& GetInfinityIceCreamAssets() const override { return infinityIceCream; }

    Guid GetId(const CatalogueGood& good) const override { return About(good).id; }
    bool IsAvailable(const CatalogueGood& good) const override { return About(good).available; }
    CatalogueGood GetSpoiledVersion(const CatalogueGood& good) const override { return About(good).spoiled; }
    CatalogueGood GetHalf(const CatalogueGood& good) const override { return About(good).half; }
    bool HasSizes(const CatalogueGood& good) const override { return About(good).sizes; }
    bool IsItemsGroup(const CatalogueGood& good) const override { return About(good).group; }
    bool FitsBoxPairs(const CatalogueGood& good) const override { return About(good).boxPairs; }
    CatalogueGood GetItemForBlender(const CatalogueGood& good) const override { return About(good).forBlender; }
    Ref<Texture> GetMainTexture(const CatalogueGood& good) const override { return About(good).texture; }

    CatalogueGood iceCube;
    // Only stores a reference to the catalogue, so it may be built before the lists below it
    // exist.
    Options burgerOptions{*this};
    Options trashBurgerOptions{*this};
    InfinityIceCreamAssets infinityIceCream;

private:
    // Owns the objects made by Add; those passed to Register belong to their creator.
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<CatalogueGood> _goods;
    std::vector<Facts> _facts;
};
