#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The fridge's one page: packs beside a pack, single goods beside a single good.
class RefrigeratorMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    int LimitProcessedTargets() override { return 1; }
    /// count - 1 available goods of the target's category that pass the size filter (for a target that comes in
    /// sizes: packs) or else the colour filter (goods without sizes), the target, shuffled.
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
};
