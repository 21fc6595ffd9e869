#pragma once

#include "Data/Catalogue/CatalogueGood.h"
#include "Data/Orders/CustomersOrderAdditionalData.h"
#include "Data/OrdersCategory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

/// One part of a customer's visit: the mini-game played for it, the goods to deliver and how they are boxed.
class CustomersOrder {
public:
    /// The mini-game kind of a part; the level is made from it and the goods are chosen by it.
    enum class TargetSetting : int32_t {
        BaseBoxes = 0,
        Blender = 1,
        Juice = 1,
        Burger = 2,
        Sweets = 3,
        IceCream = 4,
        Drinks = 5,
        Liquids = 5,
        TrashBurger = 6,
        Brew = 7,
        Fresh = 8,
        Sorting = 9,
        Scales = 10,
        Refrigerator = 11,
        TrashRoom = 12,
        CandyShovel = 13,
        SushiCircle = 14,
        Donuts = 15,
        BoxPairs = 16,
        HorrorIceCream = 17,
        HorrorRefrigerator = 18,
        HorrorDonuts = 19,
        HorrorBoxPairs = 20,
        InfinityIceCream = 21,
    };

    /// How the level flow boxes the goods of a part.
    enum class SortMode : int32_t {
        OneItemOneBox = 0, ///< one box per kind of good
        AllInOneBox = 1,
        ManualBoxesInit = 4, ///< the boxes that the level's table brings
    };

    CustomersOrder() = default;
    /// targetItems lists one entry per piece; it is absent only in an order whose goods are filled in later.
    CustomersOrder(TargetSetting setting, OrdersCategory ordersCategory,
                   std::optional<std::vector<CatalogueGood>> targetItems, SortMode sorting,
                   std::optional<std::vector<CatalogueGood>> additionalItems);

    TargetSetting Setting() const { return _setting; }
    OrdersCategory GetOrdersCategory() const { return _ordersCategory; }
    const std::optional<std::vector<CatalogueGood>>& TargetItems() const { return _targetItems; }
    /// Whether the part has goods to deliver: they are set and not empty.
    bool HasTargetItems() const { return _targetItems && !_targetItems->empty(); }
    SortMode Sorting() const { return _sorting; }
    /// Sauces, toppings, syrups or ice; absent when the kind has none or none was drawn.
    const std::optional<std::vector<CatalogueGood>>& AdditionalItems() const { return _additionalItems; }
    const std::shared_ptr<CustomersOrderAdditionalData>& AdditionalData() const { return _additionalData; }
    void SetAdditionalData(std::shared_ptr<CustomersOrderAdditionalData> data) { _additionalData = std::move(data); }
    /// The customer got something other than what was asked; kept in memory only.
    bool IsWrong() const { return _isWrong; }
    void SetIsWrong(bool isWrong) { _isWrong = isWrong; }

    void ReplaceTargetItems(std::vector<CatalogueGood> items) { _targetItems = std::move(items); }
    /// Absent clears the additional goods.
    void ReplaceAdditionalItems(std::optional<std::vector<CatalogueGood>> items) {
        _additionalItems = std::move(items);
    }
    void ReplaceAdditionalData(std::shared_ptr<CustomersOrderAdditionalData> data) {
        SetAdditionalData(std::move(data));
    }

    /// The same setting, category, sorting and target goods, without additional goods, data or the wrong mark.
    /// Throws std::invalid_argument for a part whose goods are not set.
    CustomersOrder Clone() const;

private:
    TargetSetting _setting = TargetSetting::BaseBoxes;
    OrdersCategory _ordersCategory{};
    std::optional<std::vector<CatalogueGood>> _targetItems;
    SortMode _sorting = SortMode::OneItemOneBox;
    std::optional<std::vector<CatalogueGood>> _additionalItems;
    std::shared_ptr<CustomersOrderAdditionalData> _additionalData;
    bool _isWrong = false;
};
