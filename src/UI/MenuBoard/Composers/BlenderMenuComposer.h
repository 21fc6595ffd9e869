#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The juice bar's pages: only fruits that can colour a juice are offered, and a wrong pick is replaced by its
/// blender form.
class BlenderMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    /// targetItem and up to count - 1 other available goods of its category in their blender form, not among
    /// allTargets, shuffled.
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
    Item* GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) override;
};
