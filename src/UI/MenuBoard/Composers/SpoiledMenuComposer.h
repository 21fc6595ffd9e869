#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// For a part that wants a fresh good and its spoiled twin: one page for the fresh good among other goods that can
/// spoil, and a wrong pick that turns the fresh good into the picked one and the spoiled good into the picked one's
/// spoiled twin.
class SpoiledMenuComposer : public MenuComposer {
public:
    explicit SpoiledMenuComposer(CustomersOrder& order);

    /// Whether the part had that shape when the composer was made.
    bool WasInited() const { return _wasInited; }

    int LimitProcessedTargets() override;
    std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                         int page) override;
    Item* GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) override;

    /// targetItem and up to count - 1 other available goods of its category that have a spoiled twin, shuffled.
    std::vector<Item*> GetSpoiledItems(int count, Item& targetItem) const;
    /// The picked good for the fresh good, the picked good's spoiled twin for any other; nullptr when the picked
    /// good is unknown or cannot spoil.
    Item* GetSpoiledReplacement(const Guid& currentId, const Guid& selectedId) const;

private:
    void TryInit();

    Guid _baseItemId;
    bool _wasInited = false;
};
