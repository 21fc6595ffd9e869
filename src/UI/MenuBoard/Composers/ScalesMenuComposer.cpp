/*
 * Offers goods that have a half and, after a wrong pick, lets a coin decide between the whole good
 * and its half. The bubble and the page's target are both looked up in the catalogue by GUID.
 */
#include "UI/MenuBoard/Composers/ScalesMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Items/Item.h"
#include "Items/Modules/Data/HalfItemDataModule.h"
#include "Utilities/Random.h"

Item* ScalesMenuComposer::ItemToUpdateBubbleFor(int) {
    const auto& targets = Order().TargetItems();
    if (!targets || targets->empty())
        return nullptr;
    Item* first = ItemsLibrary::ItemOf(targets->front());
    return first ? CatalogueItem(first->Id()) : nullptr;
}

std::vector<Item*> ScalesMenuComposer::GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const>, int) {
    const ItemsLibrary& library = Library();
    const Guid targetId = targetItem.Id();
    std::vector<Item*> candidates;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetId)))
        if (Item* item = ItemsLibrary::ItemOf(good);
            item && item->IsAvailable() && item->Id() != targetId && item->IsModuleExists<HalfItemDataModule>())
            candidates.push_back(item);
    // The catalogue's good is preferred, and targetItem stands in when the lookup finds none, so
    // the page always has its target.
    Item* target = CatalogueItem(targetId);
    return WithTargetShuffled(DrawWithoutRepeats(candidates, count - 1), target ? *target : targetItem);
}

Item* ScalesMenuComposer::GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) {
    Item* replacement = GetDefaultReplacement(currentId, requiredId, selectedId);
    // A nullptr must pass through unchanged, since it tells the caller to leave the good alone; it
    // is tested first, so replacement is never null below.
    if (!replacement || Quib::Random::FlipCoin())
        return replacement;
    const HalfItemDataModule* half = replacement->TryGetModule<HalfItemDataModule>(true);
    // A good without the half module or without its data stays whole, whatever the coin gave.
    return half && half->Data() ? half->Data().Get() : replacement;
}
