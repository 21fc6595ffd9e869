/*
 * Names the mini-game kinds and boxing modes of an order part, and builds and clones such parts.
 */
#include "Data/Orders/CustomersOrder.h"

#include "Engine/Core/Fields.h"

#include <stdexcept>

// Blender and Juice both stand for 1, Drinks and Liquids for 5, as in the enumeration, so either
// name of a pair selects the same mini-game.
REGISTER_ENUM(CustomersOrder::TargetSetting, {"BaseBoxes", 0}, {"Blender", 1}, {"Juice", 1}, {"Burger", 2},
              {"Sweets", 3}, {"IceCream", 4}, {"Drinks", 5}, {"Liquids", 5}, {"TrashBurger", 6}, {"Brew", 7},
              {"Fresh", 8}, {"Sorting", 9}, {"Scales", 10}, {"Refrigerator", 11}, {"TrashRoom", 12},
              {"CandyShovel", 13}, {"SushiCircle", 14}, {"Donuts", 15}, {"BoxPairs", 16}, {"HorrorIceCream", 17},
              {"HorrorRefrigerator", 18}, {"HorrorDonuts", 19}, {"HorrorBoxPairs", 20}, {"InfinityIceCream", 21});

REGISTER_ENUM(CustomersOrder::SortMode, {"OneItemOneBox", 0}, {"AllInOneBox", 1}, {"ManualBoxesInit", 4});

CustomersOrder::CustomersOrder(TargetSetting setting, OrdersCategory ordersCategory,
                               std::optional<std::vector<CatalogueGood>> targetItems, SortMode sorting,
                               std::optional<std::vector<CatalogueGood>> additionalItems)
    : _setting(setting), _ordersCategory(ordersCategory), _targetItems(std::move(targetItems)), _sorting(sorting),
      _additionalItems(std::move(additionalItems)) {}

CustomersOrder CustomersOrder::Clone() const {
    // Only absent goods are refused: a list that is set but empty is cloned as an empty list.
    if (!_targetItems)
        throw std::invalid_argument("an order part without goods cannot be cloned");
    // The goods are copied into a new list, so ReplaceTargetItems on the clone leaves the original
    // as it was.
    return CustomersOrder(_setting, _ordersCategory, *_targetItems, _sorting, std::nullopt);
}
