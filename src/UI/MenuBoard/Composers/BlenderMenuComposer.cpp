#include "UI/MenuBoard/Composers/BlenderMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Items/Item.h"
#include "Items/Modules/BlenderItemFilters.h"

#include <algorithm>

std::vector<Item*> BlenderMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                          std::span<Item* const> allTargets, int) {
    const ItemsLibrary& library = Library();
    std::vector<Item*> candidates;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetItem.Id()))) {
        Item* item = ItemsLibrary::ItemOf(good);
        if (!item || !item->IsAvailable())
            continue;
        if (std::ranges::any_of(allTargets, [item](const Item* target) { return Item::Comparer(item, target); }))
            continue;
        if (Item* forBlender = BlenderItemFilters::TryGetItemForBlender(*item))
            candidates.push_back(forBlender);
    }
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), targetItem);
}

Item* BlenderMenuComposer::GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) {
    Item* replacement = GetDefaultReplacement(currentId, requiredId, selectedId);
    return replacement ? BlenderItemFilters::TryGetItemForBlender(*replacement) : nullptr;
}
