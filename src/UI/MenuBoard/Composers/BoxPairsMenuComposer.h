#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The pairs game asks only for its first good, among goods that can be hidden in a pair box.
class BoxPairsMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    int LimitProcessedTargets() override { return 1; }
    /// targetItem and up to count - 1 other available goods of its category that have pair-box poses and are not
    /// among allTargets, shuffled.
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
};
