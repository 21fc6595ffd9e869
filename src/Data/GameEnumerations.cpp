/*
 * Registers names for the numbers of four enumerations: the goods' categories, their availability,
 * the orders' categories and the customers' types. Each pair joins a name to the number that the
 * enumeration's own header gives it. A value that is added or renamed in such a header has to be
 * added or renamed here too, as the two lists are kept by hand.
 */
#include "Data/CustomerType.h"
#include "Data/ItemAvailability.h"
#include "Data/ItemCategory.h"
#include "Data/OrdersCategory.h"
#include "Engine/Core/Fields.h"

// The numbers have gaps, such as 3, 8, 9, 21 and 22, so a number must not be taken for a position
// in this list.
REGISTER_ENUM(ItemCategory, {"None", -1}, {"Fruits", 0}, {"Veges", 1}, {"Food", 2}, {"Candies", 4}, {"IceCream", 5},
              {"Toys", 6}, {"BurgerParts", 7}, {"Liquids", 10}, {"HorrorBurgerParts", 11}, {"BrewIngredients", 12},
              {"Fresh", 13}, {"Refrigerator", 14}, {"Donuts", 15}, {"BoxPairs", 16}, {"SushiCircle", 17},
              {"HorrorRefrigerator", 18}, {"HorrorDonuts", 19}, {"HorrorIceCream", 20}, {"HorrorBoxPairs", 23},
              {"BurgerSauces", 100}, {"HorrorBurgerSauces", 101}, {"BrewElixirs", 102}, {"IceCreamSyrups", 103},
              {"HorrorIceCreamSyrups", 104}, {"InfinityIceCream", 105}, {"IceCreamToppings", 200},
              {"HorrorIceCreamToppings", 201}, {"HorrorIceCreamDecors", 202}, {"IceCreamTrash", 300}, {"Money", 777});

REGISTER_ENUM(ItemAvailability, {"Locked", 0}, {"OnSale", 1}, {"Available", 2});

// Names shared with ItemCategory can carry other numbers: Fresh is 11 here and 13 there, Donuts 18
// here and 15 there.
REGISTER_ENUM(OrdersCategory, {"Burger", 2}, {"Juice", 3}, {"Sweets", 4}, {"IceCream", 5}, {"Drinks", 8},
              {"HorrorBurger", 9}, {"Brew", 10}, {"Fresh", 11}, {"Sorting", 12}, {"Scales", 13}, {"Refrigerator", 14},
              {"TrashRoom", 15}, {"CandyShovel", 16}, {"SushiCircle", 17}, {"Donuts", 18}, {"BoxPairs", 19},
              {"HorrorIceCream", 20}, {"HorrorRefrigerator", 21}, {"HorrorDonuts", 22}, {"HorrorBoxPairs", 23},
              {"InfinityIceCream", 24});

REGISTER_ENUM(CustomerType, {"Boy", 0}, {"Girl", 1}, {"Man", 2}, {"Woman", 3}, {"HarryBoy", 4}, {"Vampire", 5},
              {"Witch", 6}, {"ZombieBoy", 7}, {"ZombieGirl", 8}, {"Any", 100}, {"AnyCommon", 101}, {"AnyHorrible", 102},
              {"AnyUndead", 103});
