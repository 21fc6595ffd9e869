/*
 * Supplies the default answers for a menu board page and the helpers that the level kinds build
 * theirs from. A page is made in three steps: collect candidates from the target's category, draw
 * count - 1 of them, then append the target and shuffle. Because the target joins after the draw,
 * chance can't leave it out.
 */
#include "UI/MenuBoard/Composers/MenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Items/Item.h"
#include "Utilities/Extensions/ArrayExtensions.h"

#include <algorithm>
#include <stdexcept>

MenuComposer::MenuComposer(CustomersOrder& order) : _order(&order) {}

int MenuComposer::LimitProcessedTargets() {
    return -1;
}

bool MenuComposer::ReplaceTargetsWithSelection() {
    return true;
}

int MenuComposer::TotalPagesFor(Item&) {
    return 1;
}

MenuBoardPageStatus MenuComposer::GetStatusFor(int) {
    return MenuBoardPageStatus::MainItem;
}

int MenuComposer::UseAdditionItemAsTargetOn(int) {
    // Must stay negative, as 0 would already mean the first additional good.
    return -1;
}

bool MenuComposer::Force3DOnPage(int) {
    return false;
}

UIMapping MenuComposer::CustomItemIconMapping() {
    return _customItemIconMapping;
}

Item* MenuComposer::GetSpecialTargetItem() {
    return nullptr;
}

Item* MenuComposer::ItemToUpdateBubbleFor(int) {
    return nullptr;
}

std::vector<Item*> MenuComposer::GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                                   int) {
    return GetDefaultItems(count, targetItem, allTargets);
}

Item* MenuComposer::GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) {
    return GetDefaultReplacement(currentId, requiredId, selectedId);
}

std::vector<Item*> MenuComposer::GetDefaultItems(int count, Item& targetItem, std::span<Item* const> allTargets) const {
    // With 4 buttons, up to 3 others are drawn and the target makes the fourth; a small category
    // gives a shorter page.
    return WithTargetShuffled(DrawWithoutRepeats(OtherAvailableItems(targetItem, allTargets), count - 1), targetItem);
}

std::vector<Item*> MenuComposer::OtherAvailableItems(const Item& targetItem, std::span<Item* const> allTargets) {
    const ItemsLibrary& library = Library();
    std::vector<Item*> others;
    for (const CatalogueGood& good : library.GetItems(library.GetCategoryFor(targetItem.Id()))) {
        Item* item = ItemsLibrary::ItemOf(good);
        if (!item || !item->IsAvailable())
            continue;
        // Goods wanted elsewhere in the part are left out too, so a page offers only one right
        // pick.
        if (std::ranges::any_of(allTargets, [item](const Item* target) { return Item::Comparer(item, target); }))
            continue;
        others.push_back(item);
    }
    return others;
}

Item* MenuComposer::GetDefaultReplacement(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) const {
    // Only the required good changes: if A is required and C picked, A becomes C while B gives
    // nullptr and stays.
    return currentId == requiredId ? CatalogueItem(selectedId) : nullptr;
}

const ItemsLibrary& MenuComposer::Library() {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    // Checked here once, so callers can use the reference without a null test.
    if (!library)
        throw std::logic_error("The menu board needs the item catalogue, and content has none.");
    return *library;
}

Item* MenuComposer::CatalogueItem(const Guid& id) {
    return ItemsLibrary::ItemOf(Library().GetItem(id));
}

std::vector<Item*> MenuComposer::DrawWithoutRepeats(const std::vector<Item*>& candidates, int count) {
    // Callers pass count - 1, which is -1 for a count of 0; the clamp turns that into an empty
    // draw.
    return Quib::Extensions::GetRandom(candidates, std::max(count, 0), false);
}

std::vector<Item*> MenuComposer::WithTargetShuffled(std::vector<Item*> page, Item& targetItem) {
    // The target goes in last, so without the shuffle it would always sit on the final button.
    page.push_back(&targetItem);
    Quib::Extensions::Shuffle(page);
    return page;
}
