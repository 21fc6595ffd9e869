#pragma once

#include "Items/Services/IItemsGameData.h"

/// The game's own answer to what goods need of it: availability and purchases go to the saved game state, templates
/// and interface materials come from the goods catalogue, and grab, release and wrong-good responses from the
/// feedbacks library. A missing catalogue or feedbacks library gives no template and plays nothing.
class ItemsGameData : public IItemsGameData {
public:
    /// Hands the run's one instance to the goods; it lives until the run's reset. Call once the saved state and the
    /// catalogue can be loaded, before any good is made.
    static ItemsGameData& Install();

    ItemAvailability GetItemAvailability(const Guid& id) const override;
    void SetItemAvailability(const Guid& id, ItemAvailability availability) override;
    void AddRecentlyPurchasedItem(const Guid& id) override;
    Item* GetCatalogueItem(const Guid& id) const override;
    void SetUIMaterialTo(Item& item) override;
    void PlayItemGrab() override;
    void PlayItemRelease() override;
    void PlayWrongItem() override;
};
