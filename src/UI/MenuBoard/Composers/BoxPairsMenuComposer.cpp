/*
 * Builds a page from the target's category, keeping available goods that carry
 * BoxPairsSizeDataModule and adding the target after the draw.
 */
#include "UI/MenuBoard/Composers/BoxPairsMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Items/Item.h"
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"

#include <algorithm>

std::vector<Item*> BoxPairsMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                           std::span<Item* const> allTargets, int) {
    const ItemsLibrary& library = Library();
    std::vector<Item*> candidates;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetItem.Id()))) {
        Item* item = ItemsLibrary::ItemOf(good);
        if (!item || !item->IsAvailable() || !item->IsModuleExists<BoxPairsSizeDataModule>())
            continue;
        // This also drops the target when it is among allTargets, so the append below doesn't
        // double it. The other targets stay off the page even though only the first gets one.
        if (std::ranges::any_of(allTargets, [item](const Item* target) { return Item::Comparer(item, target); }))
            continue;
        candidates.push_back(item);
    }
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), targetItem);
}
