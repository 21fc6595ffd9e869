#pragma once

#include <cstdint>

/// The kind of goods; the catalogue groups its goods by it and the shop prices them by it. The numbers are written
/// into saved data, settings and remote values, so they never change; numbers not listed do not exist.
enum class ItemCategory : int32_t {
    None = -1,
    Fruits = 0,
    Veges = 1,
    Food = 2,
    Candies = 4,
    IceCream = 5,
    Toys = 6,
    BurgerParts = 7,
    Liquids = 10,
    HorrorBurgerParts = 11,
    BrewIngredients = 12,
    Fresh = 13,
    Refrigerator = 14,
    Donuts = 15,
    BoxPairs = 16,
    SushiCircle = 17,
    HorrorRefrigerator = 18,
    HorrorDonuts = 19,
    HorrorIceCream = 20,
    HorrorBoxPairs = 23,
    BurgerSauces = 100,
    HorrorBurgerSauces = 101,
    BrewElixirs = 102,
    IceCreamSyrups = 103,
    HorrorIceCreamSyrups = 104,
    InfinityIceCream = 105,
    IceCreamToppings = 200,
    HorrorIceCreamToppings = 201,
    HorrorIceCreamDecors = 202,
    IceCreamTrash = 300,
    Money = 777,
};
