/*
 * Puts a page for each of the part's additional goods behind the page of its last target good.
 * Page 0 is the base page and page p above it stands for the additional good at index p - 1; the
 * order index, bubble good and board goods all rest on that shift. The additions are read from the
 * order on each call, so the pages follow its current state.
 */
#include "UI/MenuBoard/Composers/AdditionsMenuComposer.h"

#include "Data/Catalogue/ItemsLibrary.h"
#include "Data/Orders/CustomersOrder.h"
#include "Items/Item.h"
#include "Utilities/Extensions/ArrayExtensions.h"

int AdditionsMenuComposer::TotalPagesFor(Item& targetItem) {
    const auto& targets = Order().TargetItems();
    const auto& additions = Order().AdditionalItems();
    if (!targets || targets->empty() || !additions)
        return 1;
    Item* last = ItemsLibrary::ItemOf(targets->back());
    // With two additions the last target good gets 3 pages: 0 for itself, 1 and 2 for additions 0
    // and 1.
    return Item::Comparer(last, &targetItem) ? int(additions->size()) + 1 : 1;
}

MenuBoardPageStatus AdditionsMenuComposer::GetStatusFor(int page) {
    return page == 0 ? MenuBoardPageStatus::MainItem : MenuBoardPageStatus::AdditionalItem;
}

int AdditionsMenuComposer::UseAdditionItemAsTargetOn(int page) {
    // Page 0 gives -1, which stands for the target good itself.
    return page - 1;
}

Item* AdditionsMenuComposer::ItemToUpdateBubbleFor(int page) {
    return page == 0 ? nullptr : AdditionAt(page - 1);
}

std::vector<Item*> AdditionsMenuComposer::GetMenuBoardItems(int count, Item& targetItem,
                                                            std::span<Item* const> allTargets, int page) {
    if (page == 0)
        return GetDefaultItems(count, targetItem, allTargets);
    return SelectAddition(count, targetItem, page - 1);
}

Item* AdditionsMenuComposer::AdditionAt(int index) const {
    const auto& additions = Order().AdditionalItems();
    if (!additions || index < 0 || index >= int(additions->size()))
        return nullptr;
    return ItemsLibrary::ItemOf((*additions)[size_t(index)]);
}

std::vector<Item*> AdditionsMenuComposer::SelectAddition(int count, Item& targetItem, int index) const {
    const ItemsLibrary& library = Library();
    Item* addition = AdditionAt(index);
    std::vector<Item*> goods;
    if (addition)
        for (const CatalogueGood& good : library.GetAllItems(library.GetCategoryFor(addition->Id())))
            if (Item* item = ItemsLibrary::ItemOf(good))
                goods.push_back(item);
    // A category that fits is shown whole, with no target appended; a missing addition also ends
    // here, with an empty page.
    if (int(goods.size()) <= count) {
        Quib::Extensions::Shuffle(goods);
        return goods;
    }
    // WithTargetShuffled appends targetItem, so it must leave the candidates first or it could
    // show twice.
    std::erase_if(goods, [&targetItem](const Item* item) { return item->Id() == targetItem.Id(); });
    return WithTargetShuffled(DrawWithoutRepeats(goods, count - 1), targetItem);
}
