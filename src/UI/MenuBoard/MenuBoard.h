#pragma once

#include "Data/OrdersCategory.h"
#include "Engine/Math/Guid.h"
#include "Engine/Scene/Component.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiGroup.h"
#include "UI/MenuBoard/MenuBoardItem.h"
#include "UI/MenuBoard/MenuBoardPageStatus.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CustomersOrder;
class Item;
class MenuComposer;

/// The order board of the heads-up display: before a visit is played it slides up with a page of goods buttons
/// under the orders category's name, and reports each tap with the good that the page asked for. What a page
/// holds comes from a composer; judging the tap is the level flow's work. The animated group sits on a child of
/// the board's own rectangle, which the banner lift moves.
class MenuBoard : public Component {
public:
    static void Describe(Fields<MenuBoard>& fields);

    /// Where the board slides in from and out to, relative to its place; pixels.
    static constexpr Vector3 ShowHideShift{0, -600, 0};
    static constexpr float ShowDuration = 0.65f; ///< seconds
    static constexpr float HideDuration = 0.25f; ///< seconds

    /// A button was tapped: (required good, selected good, the page's status). On a partial-selection page the
    /// tapped good is also the required one.
    Event<Guid, Guid, MenuBoardPageStatus> ItemSelected;

    /// A new composer for the part, chosen by its target setting; the part must outlive it.
    static std::unique_ptr<MenuComposer> GetComposerFor(CustomersOrder& order);

    /// Slides the board in after delay seconds; its buttons take taps once it rests.
    void Show(float delay);
    /// Slides the board out at once and switches it off; the buttons stop taking taps now.
    void Hide();
    void SetBoardInteractable(bool isInteractable);
    /// Puts the composer's page for targetItem on the board: the category's name as the title and one good per
    /// button, the buttons past the page's goods switched off and a short last row centred under the full ones.
    void FillPage(MenuComposer& composer, Item& targetItem, std::span<Item* const> allTargets,
                  OrdersCategory ordersCategory, int page);

    const Guid& TargetItemId() const { return _targetItemId; }
    MenuBoardPageStatus PageStatus() const { return _pageStatus; }
    const std::vector<Ref<MenuBoardItem>>& Items() const { return _items; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnItemSelected(Guid itemId);
    /// Ends a slide where it is and puts the panel back in its place, noting that place the first time, before
    /// any slide has moved it.
    void StopSlide();
    /// Moves the shown buttons of a row that is not full so that they sit centred on the row's place.
    void CentreRows(const std::vector<bool>& shown);

    Ref<UiGroup> _group;
    Ref<::Text> _title;
    std::vector<Ref<MenuBoardItem>> _items;
    Guid _targetItemId;
    MenuBoardPageStatus _pageStatus = MenuBoardPageStatus::PartialSelection;
    std::optional<Vector3> _panelPlace; ///< the group's local position at rest
    std::vector<Vector3> _slotPlaces; ///< the buttons' local positions as laid out, noted on the first page
};
