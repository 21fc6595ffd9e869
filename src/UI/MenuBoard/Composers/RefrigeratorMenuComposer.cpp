/*
 * Picks the target's neighbours by kind: a target with SizeDataModule is shown beside goods with
 * ItemsGroup, any other beside goods without SizeDataModule. allTargets is not consulted, so
 * another target of the part may appear.
 */
#include "UI/MenuBoard/Composers/RefrigeratorMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Items/Item.h"
#include "Items/Modules/Data/SizeDataModule.h"
#include "Items/Modules/ItemsGroup.h"

std::vector<Item*> RefrigeratorMenuComposer::GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const>,
                                                               int) {
    const bool packs = targetItem.IsModuleExists<SizeDataModule>();
    const Guid targetId = targetItem.Id();
    auto passes = [&](Item& item) {
        // The target is left out by GUID because it is appended after the draw.
        if (!item.IsAvailable() || item.Id() == targetId)
            return false;
        // The two tests are not opposites: a good with SizeDataModule but no ItemsGroup appears on
        // neither kind of page.
        return packs ? item.IsModuleExists<ItemsGroup>() : !item.IsModuleExists<SizeDataModule>();
    };
    const ItemsLibrary& library = Library();
    std::vector<Item*> candidates;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetId)))
        if (Item* item = ItemsLibrary::ItemOf(good); item && passes(*item))
            candidates.push_back(item);
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), targetItem);
}
