#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The base page, topped up with the part's other target goods when the category has too few look-alikes to fill
/// the board, so a wanted good may sit on another good's page.
class AllowRepeatsMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
};
