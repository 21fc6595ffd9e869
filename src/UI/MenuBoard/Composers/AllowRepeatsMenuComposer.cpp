/*
 * Fills the buttons the base page leaves free with the part's other target goods, stopping once
 * count is reached.
 */
#include "UI/MenuBoard/Composers/AllowRepeatsMenuComposer.h"

#include "Items/Item.h"

#include <algorithm>

std::vector<Item*> AllowRepeatsMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                               std::span<Item* const> allTargets, int) {
    std::vector<Item*> page = GetDefaultItems(count, targetItem, allTargets);
    for (Item* target : allTargets) {
        if (int(page.size()) >= count)
            break;
        // The base page already holds targetItem, so without this check it would be added again.
        if (std::ranges::none_of(page, [target](const Item* shown) { return Item::Comparer(shown, target); }))
            page.push_back(target);
    }
    return page;
}
