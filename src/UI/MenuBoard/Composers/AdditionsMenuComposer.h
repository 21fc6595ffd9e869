#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The base page for each target good, then, after the last target good, one page per additional good of the
/// part (a sauce, a topping), each among the other goods of that addition's category.
class AdditionsMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    int TotalPagesFor(Item& targetItem) override;
    MenuBoardPageStatus GetStatusFor(int page) override;
    int UseAdditionItemAsTargetOn(int page) override;
    Item* ItemToUpdateBubbleFor(int page) override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;

private:
    /// The part's additional good at index, or nullptr.
    Item* AdditionAt(int index) const;
    /// Every good of the addition's category when they fit on the board, else targetItem and count - 1 others.
    std::vector<Item*> SelectAddition(int count, Item& targetItem, int index) const;
};
