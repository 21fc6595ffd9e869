/*
 * Recognises a part made of a good and its spoiled twin, then keeps the two matched when a wrong
 * pick changes the order. The constructor looks for the pair and stores the fresh good's GUID,
 * which the replacement later uses to tell the fresh good from the spoiled one.
 */
#include "UI/MenuBoard/Composers/SpoiledMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Items/Item.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"

namespace {

/// The spoiled twin of a good, or nullptr for a good that cannot spoil.
Item* SpoiledTwinOf(const Item& item) {
    const SpoiledItemDataModule* module = item.TryGetModule<SpoiledItemDataModule>();
    return module ? module->Data().Get() : nullptr;
}

} // namespace

SpoiledMenuComposer::SpoiledMenuComposer(CustomersOrder& order) : MenuComposer(order) {
    // The order must already hold its targets at this point, since the pair is read from them.
    TryInit();
}

void SpoiledMenuComposer::TryInit() {
    const auto& targets = Order().TargetItems();
    // Position matters as well as number: the fresh good comes first and its twin second.
    if (!targets || targets->size() != 2)
        return;
    Item* fresh = ItemsLibrary::ItemOf((*targets)[0]);
    Item* spoiled = ItemsLibrary::ItemOf((*targets)[1]);
    Item* twin = fresh ? SpoiledTwinOf(*fresh) : nullptr;
    if (!twin || !spoiled || twin->Id() != spoiled->Id())
        return;
    _baseItemId = fresh->Id();
    _wasInited = true;
}

int SpoiledMenuComposer::LimitProcessedTargets() {
    return 1;
}

std::vector<Item*> SpoiledMenuComposer::GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const>, int) {
    return GetSpoiledItems(count, targetItem);
}

Item* SpoiledMenuComposer::GetReplacementItem(const Guid& currentId, const Guid&, const Guid& selectedId) {
    return GetSpoiledReplacement(currentId, selectedId);
}

std::vector<Item*> SpoiledMenuComposer::GetSpoiledItems(int count, Item& targetItem) const {
    const ItemsLibrary& library = Library();
    std::vector<Item*> candidates;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetItem.Id()))) {
        Item* item = ItemsLibrary::ItemOf(good);
        // Only goods with a twin are drawn, so picking one of them can replace the spoiled good
        // too.
        if (item && item->IsAvailable() && item->Id() != targetItem.Id() && SpoiledTwinOf(*item))
            candidates.push_back(item);
    }
    Item* target = CatalogueItem(targetItem.Id());
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), target ? *target : targetItem);
}

Item* SpoiledMenuComposer::GetSpoiledReplacement(const Guid& currentId, const Guid& selectedId) const {
    Item* selected = CatalogueItem(selectedId);
    // With apple and spoiled apple ordered and pear picked, apple becomes pear and spoiled apple
    // becomes spoiled pear. The required good plays no part, so both halves of the pair change.
    if (currentId == _baseItemId)
        return selected;
    // Any GUID other than the base one is treated as the spoiled good; a pick without a twin gives
    // nullptr, which leaves it as it is.
    return selected ? SpoiledTwinOf(*selected) : nullptr;
}
