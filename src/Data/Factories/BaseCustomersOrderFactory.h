#pragma once

#include "Data/Catalogue/CatalogueGood.h"
#include "Data/Factories/ICustomersOrderFactory.h"
#include "Data/ItemCategory.h"
#include "Data/Orders/RandomOrdersCategory.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class IItemsCatalogue;
class IItemsOptions;

/// What every order factory shares: a visit made part by part from rows of the settings' pool, and the rules that
/// choose the goods of a part by its mini-game. The rules read the saved state, the settings and the catalogue at
/// the moment of the call and change none of them; goods that the player bought recently are asked for first.
class BaseCustomersOrderFactory : public ICustomersOrderFactory {
public:
    using Goods = std::vector<CatalogueGood>;
    using Categories = std::span<const ItemCategory>;

    explicit BaseCustomersOrderFactory(std::vector<RandomOrdersCategory> ordersCategories)
        : _ordersCategories(std::move(ordersCategories)) {}

    /// A visit of one to three parts: one part until the saved level is 2, then a drawn number of parts, fewer when
    /// rows run out. A part that gets no goods is left out; when none gets any, another open row is tried.
    ComplexOrder CreateComplexOrder(int level) override;
    ComplexOrder CreateFakeOrder(OrdersCategory category) override;
    void AlterItemsInOrder(CustomersOrder& order, int level) override;

    /// The rows of the pool, never changed.
    const std::vector<RandomOrdersCategory>& OrdersCategories() const { return _ordersCategories; }
    /// The first row of the category, or nullptr.
    const RandomOrdersCategory* GetOrdersCategory(OrdersCategory category) const;

    /// A part of the row: its goods when requestTargetItems, additional goods and data.
    virtual CustomersOrder CreateCustomersOrder(const RandomOrdersCategory& row, bool requestTargetItems);

    /// The target goods of a part of the row, one entry per piece, chosen by the row's mini-game.
    Goods GetOrderItems(const RandomOrdersCategory& row);
    /// The sauces, toppings, syrups or ice of a new part of that mini-game; nothing when it has none.
    std::optional<Goods> GetAdditionalItems(CustomersOrder::TargetSetting setting);
    /// Attaches what only the part's mini-game needs: which drink gets the ice, or the weight to reach.
    void TryInjectAdditionalData(CustomersOrder& part);

    /// The owned goods of the categories, category by category in catalogue order.
    Goods GetAvailableItems(Categories categories) const;
    /// The recently bought goods of the categories, in the order they were bought, owned or not.
    Goods GetRecentlyPurchasedItems(Categories categories) const;
    /// One good of the categories that keep accepts, drawn from the recently bought ones first, then from the owned
    /// ones; empty when neither has one.
    CatalogueGood DrawPreferringRecent(Categories categories,
                                       const std::function<bool(const CatalogueGood&)>& keep) const;

    /// Append goods not yet in items and give back what is left of amount.
    int AddRecentlyPurchasedItems(Goods& items, int amount, Categories categories) const;
    int AddRandomItems(Goods& items, int amount, Categories categories) const;
    int AddForcedItems(Goods& items, int amount, std::span<const CatalogueGood> forcedItems) const;
    int AddRandomItemsWithAdditionals(Goods& items, int amount, Categories categories,
                                      std::span<const CatalogueGood> additionalItems) const;

    Goods GetBurgerOrderItems(Categories categories);
    Goods GetTrashBurgerOrderItems(Categories categories);
    Goods GetBrewOrderItems(Categories categories);
    Goods GetJuiceOrderItems(Categories categories);
    Goods GetOldSortingOrderItems(Categories categories);
    Goods GetIceCreamItems(Categories categories);
    Goods GetLiquidOrderItems(Categories categories);
    Goods GetSortingOrderItems(const RandomOrdersCategory& row);
    Goods GetSpoiledPair(Categories categories);
    Goods GetScalesOrderItems(Categories categories);
    Goods GetRefrigeratorOrderItems(Categories categories);
    Goods GetHorrorRefrigeratorOrderItems(Categories categories);
    Goods GetCandyShovelItems(Categories categories);
    Goods GetBoxPairsItems(Categories categories);
    Goods GetSushiCircleItems(Categories categories);
    Goods GetDonutsItems(Categories categories);
    Goods GetInfinityIceCreamItems(Categories categories);
    /// The good and its spoiled version; nothing for a good without one.
    std::optional<Goods> TryGetSpoiledPair(const CatalogueGood& good) const;

protected:
    /// The rows of a visit's parts, at most count of them.
    virtual std::vector<RandomOrdersCategory> GetOrdersCategories(int count) = 0;
    virtual CustomerType GetCustomerType(OrdersCategory category) = 0;
    /// What the customer says; nothing for a silent visit.
    virtual std::optional<std::string> GetCustomerQuote(const RandomOrdersCategory& row) = 0;

private:
    using Pairs = std::vector<std::pair<CatalogueGood, int>>;

    const RandomOrdersCategory& RequireRow(OrdersCategory category) const;
    /// A uniformly drawn open row, or the first row when none is open; logs why it was needed.
    std::vector<RandomOrdersCategory> FallbackRows() const;
    Goods GetAnyBurgerOrderItems(Categories categories, int maxTypes, int totalLimit, const IItemsOptions& options,
                                 bool prefersRecent);
    Goods GetCans(Categories categories) const;
    /// With liquids on, one sauce of the burger's or the trash burger's sauces; none with liquids off.
    std::optional<Goods> GetSauces();
    std::optional<Goods> GetTrashSauces();
    std::optional<Goods> DrawSauce(ItemCategory sauces);
    /// The catalogue's ice cube, by the settings' odds of an iced drink.
    std::optional<Goods> GetIce();
    /// One topping and one syrup with liquids on, two toppings with them off.
    Goods GetToppings();
    Goods GetHorrorToppings();
    Goods DrawToppings(ItemCategory toppings, ItemCategory syrups, bool firstSyrup);
    static Goods Expand(Pairs pairs);

    std::vector<RandomOrdersCategory> _ordersCategories;
};
