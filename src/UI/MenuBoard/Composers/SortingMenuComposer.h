#pragma once

#include "UI/MenuBoard/Composers/SpoiledMenuComposer.h"

/// For a sorting part: a good and its spoiled twin get the spoiled composer's one page; a plain sort gets a page
/// for every kind, as any part does.
class SortingMenuComposer : public SpoiledMenuComposer {
public:
    using SpoiledMenuComposer::SpoiledMenuComposer;

    int LimitProcessedTargets() override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
    Item* GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) override;
};
