/*
 * Chooses between the spoiled pages and the plain base ones by whether the part was recognised as
 * a good and its spoiled twin. All three overrides test the same flag, so limit, page and
 * replacement agree.
 */
#include "UI/MenuBoard/Composers/SortingMenuComposer.h"

int SortingMenuComposer::LimitProcessedTargets() {
    return WasInited() ? 1 : -1;
}

std::vector<Item*> SortingMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                          std::span<Item* const> allTargets, int page) {
    if (WasInited())
        return GetSpoiledItems(count, targetItem);
    // MenuComposer is named outright because the direct parent's override would give a spoiled
    // page here as well.
    return MenuComposer::GetMenuBoardItems(count, targetItem, allTargets, page);
}

Item* SortingMenuComposer::GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) {
    if (WasInited())
        return GetSpoiledReplacement(currentId, selectedId);
    return MenuComposer::GetReplacementItem(currentId, requiredId, selectedId);
}
