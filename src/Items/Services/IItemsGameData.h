#pragma once

#include "Data/ItemAvailability.h"
#include "Engine/Math/Guid.h"

class Item;

/// What goods need of the saved game state, the goods catalogue and the feedbacks library. The game data hands
/// one in at start-up with SetCurrent and keeps it alive for the run; the run's reset forgets it.
class IItemsGameData {
public:
    virtual ~IItemsGameData() = default;

    /// The stored availability of a good; Locked when nothing is stored.
    virtual ItemAvailability GetItemAvailability(const Guid& id) const = 0;
    /// Locked removes the stored entry.
    virtual void SetItemAvailability(const Guid& id, ItemAvailability availability) = 0;
    /// Adds to the saved set of goods bought and not yet used in an order.
    virtual void AddRecentlyPurchasedItem(const Guid& id) = 0;
    /// The catalogue's template of the good, or nullptr.
    virtual Item* GetCatalogueItem(const Guid& id) const = 0;
    /// Gives an interface copy of a good its interface material.
    virtual void SetUIMaterialTo(Item& item) = 0;
    /// The feedbacks of picking a good up and letting it go, with haptics.
    virtual void PlayItemGrab() = 0;
    virtual void PlayItemRelease() = 0;
    /// The feedback of a box throwing out a good it does not want, with haptics.
    virtual void PlayWrongItem() = 0;

    /// The one handed in, or nullptr.
    static IItemsGameData* Current();
    /// The one handed in; throws std::logic_error when there is none, since saved data would be lost.
    static IItemsGameData& Required();
    static void SetCurrent(IItemsGameData* data);
};
