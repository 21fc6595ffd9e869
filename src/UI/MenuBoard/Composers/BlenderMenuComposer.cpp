/*
 * Passes the base's candidates and its replacement through the blender filter, so a good without a
 * blender form is neither drawn nor put into the order.
 */
#include "UI/MenuBoard/Composers/BlenderMenuComposer.h"

#include "Items/Item.h"
#include "Items/Modules/BlenderItemFilters.h"

std::vector<Item*> BlenderMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                          std::span<Item* const> allTargets, int) {
    std::vector<Item*> candidates;
    for (Item* item : OtherAvailableItems(targetItem, allTargets))
        if (Item* forBlender = BlenderItemFilters::TryGetItemForBlender(*item))
            candidates.push_back(forBlender);
    // Filtering comes before the draw, so dropped goods take no button; targetItem is added as
    // given, unfiltered.
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), targetItem);
}

Item* BlenderMenuComposer::GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) {
    Item* replacement = GetDefaultReplacement(currentId, requiredId, selectedId);
    return replacement ? BlenderItemFilters::TryGetItemForBlender(*replacement) : nullptr;
}
