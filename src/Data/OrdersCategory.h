#pragma once

#include <array>
#include <cstdint>

/// The category of an order, one per family of mini-games; also what unlocks and what the mini-game odds weigh.
/// There are no values 0, 1, 6 and 7, so lists indexed by the category carry slots that no category uses.
enum class OrdersCategory : int32_t {
    Burger = 2,
    Juice = 3,
    Sweets = 4,
    IceCream = 5,
    Drinks = 8,
    HorrorBurger = 9,
    Brew = 10,
    Fresh = 11,
    Sorting = 12,
    Scales = 13,
    Refrigerator = 14,
    TrashRoom = 15,
    CandyShovel = 16,
    SushiCircle = 17,
    Donuts = 18,
    BoxPairs = 19,
    HorrorIceCream = 20,
    HorrorRefrigerator = 21,
    HorrorDonuts = 22,
    HorrorBoxPairs = 23,
    InfinityIceCream = 24,
};

/// Every category, in ascending order.
inline constexpr std::array<OrdersCategory, 21> AllOrdersCategories{
    OrdersCategory::Burger,       OrdersCategory::Juice,          OrdersCategory::Sweets,
    OrdersCategory::IceCream,     OrdersCategory::Drinks,         OrdersCategory::HorrorBurger,
    OrdersCategory::Brew,         OrdersCategory::Fresh,          OrdersCategory::Sorting,
    OrdersCategory::Scales,       OrdersCategory::Refrigerator,   OrdersCategory::TrashRoom,
    OrdersCategory::CandyShovel,  OrdersCategory::SushiCircle,    OrdersCategory::Donuts,
    OrdersCategory::BoxPairs,     OrdersCategory::HorrorIceCream, OrdersCategory::HorrorRefrigerator,
    OrdersCategory::HorrorDonuts, OrdersCategory::HorrorBoxPairs, OrdersCategory::InfinityIceCream,
};
