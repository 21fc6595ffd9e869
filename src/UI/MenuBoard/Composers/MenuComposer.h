#pragma once

#include "Engine/Math/Guid.h"
#include "UI/MenuBoard/MenuBoardPageStatus.h"
#include "UI/MenuBoard/UIMapping.h"

#include <span>
#include <vector>

class CustomersOrder;
class Item;
class ItemsLibrary;

/// Decides what the menu board shows for one order part: how many of its target goods get pages, how many pages
/// each has and what each holds, how icons sit in the buttons and how a wrong pick changes the order. The base gives
/// one page of look-alike goods per distinct target good; level kinds override what differs. Goods are the
/// catalogue's templates, compared by GUID.
class MenuComposer {
public:
    /// order is the part on show; it must outlive the composer, which reads it as the level flow changes it.
    explicit MenuComposer(CustomersOrder& order);
    virtual ~MenuComposer() = default;
    MenuComposer(const MenuComposer&) = delete;
    MenuComposer& operator=(const MenuComposer&) = delete;

    CustomersOrder& Order() const { return *_order; }
    /// The good of the player's last right pick on these pages; kept for the level kinds that read it.
    const Guid& PreviousSelectedItemId() const { return _previousSelectedItemId; }
    void SetPreviousSelectedItemId(const Guid& id) { _previousSelectedItemId = id; }

    /// How many distinct target goods get pages: -1 (or 0) for all of them, else the first that many.
    virtual int LimitProcessedTargets();
    /// Whether a pick other than the wanted good is wrong and changes the order.
    virtual bool ReplaceTargetsWithSelection();
    /// Pages shown for one target good, at least 1.
    virtual int TotalPagesFor(Item& targetItem);
    virtual MenuBoardPageStatus GetStatusFor(int page);
    /// -1: the page asks for the target good itself; 0 or more: for the part's additional good at that index.
    virtual int UseAdditionItemAsTargetOn(int page);
    /// Whether the page's icons (and the customer's bubble) show live copies even where the catalogue has a picture.
    virtual bool Force3DOnPage(int page);
    virtual UIMapping CustomItemIconMapping();
    /// A good that stands for all the part's target goods on the board, or nullptr.
    virtual Item* GetSpecialTargetItem();
    /// The good the customer's bubble shows on that page; nullptr shows the target good.
    virtual Item* ItemToUpdateBubbleFor(int page);
    /// The goods of one page, at most count (the board's buttons) unless a kind says otherwise, in button order.
    virtual std::vector<Item*> GetMenuBoardItems(int count, Item& targetItem, std::span<Item* const> allTargets,
                                                 int page);
    /// After a wrong pick: what the good with currentId becomes, or nullptr to leave it.
    virtual Item* GetReplacementItem(const Guid& currentId, const Guid& requiredId, const Guid& selectedId);

    /// targetItem and up to count - 1 other available goods of its category that are not among allTargets,
    /// shuffled.
    std::vector<Item*> GetDefaultItems(int count, Item& targetItem, std::span<Item* const> allTargets) const;
    /// The selected good in place of every required one; nullptr for a good that was not the required one.
    Item* GetDefaultReplacement(const Guid& currentId, const Guid& requiredId, const Guid& selectedId) const;

protected:
    /// The run's catalogue; throws std::logic_error when content has none.
    static const ItemsLibrary& Library();
    /// The catalogue's good with that GUID, or nullptr.
    static Item* CatalogueItem(const Guid& id);
    /// The player's goods of targetItem's category, none of them one of allTargets.
    static std::vector<Item*> OtherAvailableItems(const Item& targetItem, std::span<Item* const> allTargets);
    /// Up to count goods of candidates at random, without repeats.
    static std::vector<Item*> DrawWithoutRepeats(const std::vector<Item*>& candidates, int count);
    /// Appends targetItem to page and shuffles it, as every page is laid out.
    static std::vector<Item*> WithTargetShuffled(std::vector<Item*> page, Item& targetItem);

private:
    CustomersOrder* _order;
    Guid _previousSelectedItemId;
    UIMapping _customItemIconMapping{1.6f, {0, 35}};
};
