/*
 * Turns an order category into the key of its text, and that key into the upper-case name shown to
 * the player. Several categories share one key, so a key cannot be turned back into a category.
 */
#include "Data/Orders/CategoryNames.h"

#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/Localization/LocalizedTextExtensions.h"

// Each enumerator has a case and there is no default, so compilers that check switches can report
// a category added without a key. The returned view points to a literal and stays valid.
std::string_view CategoryNames::GetKeyFor(OrdersCategory category) {
    switch (category) {
    case OrdersCategory::Burger:
        return "burger";
    case OrdersCategory::Juice:
        return "juice";
    case OrdersCategory::Sweets:
    case OrdersCategory::CandyShovel:
        return "candies";
    case OrdersCategory::IceCream:
    case OrdersCategory::HorrorIceCream:
    case OrdersCategory::InfinityIceCream:
        return "ice_cream";
    case OrdersCategory::Drinks:
        return "drinks";
    case OrdersCategory::HorrorBurger:
        return "horror_burger";
    case OrdersCategory::Brew:
        return "magic_brew";
    case OrdersCategory::Fresh:
        return "fresh";
    case OrdersCategory::Sorting:
        return "sorting";
    case OrdersCategory::Scales:
        return "scales";
    // The key need not resemble the category: Refrigerator gives "merchandise", HorrorRefrigerator
    // "potions".
    case OrdersCategory::Refrigerator:
        return "merchandise";
    case OrdersCategory::TrashRoom:
        return "disposing";
    case OrdersCategory::SushiCircle:
        return "sushi";
    case OrdersCategory::Donuts:
    case OrdersCategory::HorrorDonuts:
        return "donuts";
    case OrdersCategory::BoxPairs:
    case OrdersCategory::HorrorBoxPairs:
        return "toys";
    case OrdersCategory::HorrorRefrigerator:
        return "potions";
    }
    // Reached by numbers outside the enumeration, such as 0, which a value-initialized
    // OrdersCategory holds.
    return {};
}

std::string CategoryNames::GetLocalizedNameFor(OrdersCategory category) {
    std::string_view key = GetKeyFor(category);
    if (key.empty())
        return {};
    return ToLocalizedUpper(LocalizationHelper::GetLocalizedString(key), true);
}
