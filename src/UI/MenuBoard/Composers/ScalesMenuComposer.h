#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The scales' page: goods that can be cut in halves, the wanted one among them; a wrong pick may come as its half.
class ScalesMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    /// The catalogue's copy of the order's first target.
    Item* ItemToUpdateBubbleFor(int page) override;
    /// count - 1 available goods of the target's category that have halves, and the target, shuffled.
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
    /// The base replacement, or at a coin flip its half.
    Item* GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) override;
};
