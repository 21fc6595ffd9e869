#pragma once

#include "Data/Catalogue/CatalogueGood.h"
#include "Data/Catalogue/IItemsOptions.h"
#include "Data/ItemCategory.h"
#include "Engine/Math/Guid.h"
#include "Engine/Rendering/Texture.h"

#include <vector>

class InfinityIceCreamAssets;

/// What the orders ask of the item catalogue: the goods of a category, goods by GUID, and what a good is and
/// carries. The run's catalogue installs itself with SetCurrent when it has built its caches.
class IItemsCatalogue {
public:
    virtual ~IItemsCatalogue() = default;

    /// The catalogue of this run; throws std::logic_error when none is installed.
    static IItemsCatalogue& Current();
    /// Whether a catalogue is installed.
    static bool HasCurrent();
    /// Installs the run's catalogue, or removes it with nullptr. The catalogue must outlive its use; a world reset
    /// forgets it.
    static void SetCurrent(IItemsCatalogue* catalogue);

    /// The goods of the first catalogue entry of the category, in catalogue order; empty when no entry has it.
    virtual std::vector<CatalogueGood> GetItems(ItemCategory category) const = 0;
    /// The goods of every entry of the category, in entry order, owned or not.
    virtual std::vector<CatalogueGood> GetAllItems(ItemCategory category) const = 0;
    /// The good with that GUID; empty when the catalogue has none.
    virtual CatalogueGood GetItem(const Guid& id) const = 0;
    /// The category of the good with that GUID; None when the catalogue has none.
    virtual ItemCategory GetCategoryFor(const Guid& id) const = 0;
    /// The ice cube that drinks orders add; may be empty.
    virtual CatalogueGood IceCube() const = 0;
    virtual const IItemsOptions& BurgerItemsOptions() const = 0;
    virtual const IItemsOptions& TrashBurgerItemsOptions() const = 0;
    /// The colour pairs and set textures of the endless ice cream.
    virtual const InfinityIceCreamAssets& GetInfinityIceCreamAssets() const = 0;

    virtual Guid GetId(const CatalogueGood& good) const = 0;
    /// Bought or free.
    virtual bool IsAvailable(const CatalogueGood& good) const = 0;
    /// The spoiled version of a good that has one; empty otherwise.
    virtual CatalogueGood GetSpoiledVersion(const CatalogueGood& good) const = 0;
    /// The cut half of a good that has one; empty otherwise.
    virtual CatalogueGood GetHalf(const CatalogueGood& good) const = 0;
    /// Whether the good comes in sizes.
    virtual bool HasSizes(const CatalogueGood& good) const = 0;
    /// Whether the good is a pack of other goods.
    virtual bool IsItemsGroup(const CatalogueGood& good) const = 0;
    /// Whether the good has a place in the box-pairs game.
    virtual bool FitsBoxPairs(const CatalogueGood& good) const = 0;
    /// What goes into the blender for the good: itself when it has colour data, else its half when that has, else
    /// empty.
    virtual CatalogueGood GetItemForBlender(const CatalogueGood& good) const = 0;
    /// The main texture the good is drawn with; empty when it has none.
    virtual Ref<Texture> GetMainTexture(const CatalogueGood& good) const = 0;
};
