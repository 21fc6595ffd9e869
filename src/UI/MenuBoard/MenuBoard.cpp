/*
 * Puts a composer's page of goods on the buttons and passes taps on to listeners. The order's
 * setting picks the composer; FillPage asks it for the goods and stores the target's id and the
 * page status, which OnItemSelected reads later, so a tap is reported against the last page
 * filled. Show and Hide both go through StopSlide, which keeps one fixed resting place for the
 * panel however slides interrupt each other. Buttons refuse taps from the start of a slide until a
 * show has completed.
 */
#include "UI/MenuBoard/MenuBoard.h"

#include "Data/Orders/CategoryNames.h"
#include "Data/Orders/CustomersOrder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Extensions/TweenExtensions.h"
#include "Items/Item.h"
#include "UI/Fades/UiFades.h"
#include "UI/MenuBoard/Composers/AllowRepeatsMenuComposer.h"
#include "UI/MenuBoard/Composers/BigNamelessItemsMenuComposer.h"
#include "UI/MenuBoard/Composers/BlenderMenuComposer.h"
#include "UI/MenuBoard/Composers/BoxPairsMenuComposer.h"
#include "UI/MenuBoard/Composers/LimitedMenuComposer.h"
#include "UI/MenuBoard/Composers/RefrigeratorMenuComposer.h"
#include "UI/MenuBoard/Composers/ScalesMenuComposer.h"
#include "UI/MenuBoard/Composers/SortingMenuComposer.h"
#include "UI/MenuBoard/Composers/SpoiledMenuComposer.h"

REGISTER_COMPONENT(MenuBoard, Component);
REGISTER_ENUM(MenuBoardPageStatus, {"PartialSelection", 0}, {"MainItem", 1}, {"AdditionalItem", 2});

void MenuBoard::Describe(Fields<MenuBoard>& fields) {
    fields.Add("_group", &MenuBoard::_group);
    fields.Add("_title", &MenuBoard::_title);
    fields.Add("_items", &MenuBoard::_items);
}

std::unique_ptr<MenuComposer> MenuBoard::GetComposerFor(CustomersOrder& order) {
    using Setting = CustomersOrder::TargetSetting;
    // A setting with no case of its own gets the LimitedMenuComposer, so a new setting that needs
    // other page rules must be added here.
    switch (order.Setting()) {
    case Setting::IceCream:
        return std::make_unique<AllowRepeatsMenuComposer>(order);
    case Setting::TrashRoom:
        return std::make_unique<SpoiledMenuComposer>(order);
    case Setting::Blender:
        return std::make_unique<BlenderMenuComposer>(order);
    case Setting::Sorting:
        return std::make_unique<SortingMenuComposer>(order);
    case Setting::SushiCircle:
    case Setting::Donuts:
        return std::make_unique<BigNamelessItemsMenuComposer>(order);
    case Setting::BoxPairs:
        return std::make_unique<BoxPairsMenuComposer>(order);
    case Setting::Refrigerator:
        return std::make_unique<RefrigeratorMenuComposer>(order);
    case Setting::Scales:
        return std::make_unique<ScalesMenuComposer>(order);
    default:
        return std::make_unique<LimitedMenuComposer>(order);
    }
}

void MenuBoard::OnCreate() {
    for (const Ref<MenuBoardItem>& item : _items)
        if (MenuBoardItem* button = item.Get())
            button->ItemSelected.Add(this, &MenuBoard::OnItemSelected);
}

void MenuBoard::OnDisable() {
    StopSlide();
}

// Slides are looked up by the group they move, so they are killed through it; unlike StopSlide,
// nothing is put back, as the board is going away.
void MenuBoard::OnDestroy() {
    if (UiGroup* group = _group.Get())
        Tweens::Kill(group);
}

// The first call only notes the panel's position; later calls restore it. The kill comes first,
// because a running slide would move the panel again. If the noted y is 0 and a hide is cut off at
// -250, the panel returns to 0 and -250 is never taken for the resting place.
void MenuBoard::StopSlide() {
    UiGroup* group = _group.Get();
    if (!group)
        return;
    Tweens::Kill(group);
    Transform& panel = group->GetTransform();
    if (_panelPlace)
        panel.SetLocalPosition(*_panelPlace);
    else
        _panelPlace = panel.LocalPosition();
}

// Needs _group to be set. The callbacks hold a Ref and not a bare this, so a board destroyed
// before the slide starts or ends is skipped.
void MenuBoard::Show(float delay) {
    StopSlide();
    SetBoardInteractable(false);
    Ref<MenuBoard> self = this;
    Tween move =
        ZorvTools::Extensions::DOShow(FadeOf(*_group), ShowHideShift, ShowDuration, Ease::OutBack, delay).first;
    move.OnStart([self] {
        if (MenuBoard* board = self.Get())
            board->Owner().SetActive(true);
    });
    move.OnComplete([self] {
        if (MenuBoard* board = self.Get())
            board->SetBoardInteractable(true);
    });
}

// Taps are refused before the slide begins, while the owner stays active until the slide
// completes; switching it off earlier would cut the animation from view.
void MenuBoard::Hide() {
    StopSlide();
    SetBoardInteractable(false);
    Ref<MenuBoard> self = this;
    Tween move = ZorvTools::Extensions::DOHide(FadeOf(*_group), ShowHideShift, HideDuration, Ease::InCubic).first;
    move.OnComplete([self] {
        if (MenuBoard* board = self.Get())
            board->Owner().SetActive(false);
    });
}

void MenuBoard::SetBoardInteractable(bool isInteractable) {
    for (const Ref<MenuBoardItem>& item : _items)
        if (MenuBoardItem* button = item.Get())
            button->SetIsInteractable(isInteractable);
}

void MenuBoard::FillPage(MenuComposer& composer, Item& targetItem, std::span<Item* const> allTargets,
                         OrdersCategory ordersCategory, int page) {
    if (::Text* title = _title.Get())
        title->SetText(CategoryNames::GetLocalizedNameFor(ordersCategory));
    _targetItemId = targetItem.Id();
    _pageStatus = composer.GetStatusFor(page);
    // The composer is asked for as many goods as there are slots, counting slots whose button is
    // missing, so that index i means the same in goods, _items and shown.
    const std::vector<Item*> goods = composer.GetMenuBoardItems(int(_items.size()), targetItem, allTargets, page);
    std::vector<bool> shown(_items.size(), false);
    for (size_t i = 0; i < _items.size(); ++i) {
        MenuBoardItem* button = _items[i].Get();
        if (!button)
            continue;
        // A null good leaves its slot off without shifting the ones after it. With six slots and
        // four goods, slots 4 and 5 are switched off.
        if (i < goods.size() && goods[i]) {
            button->Init(*goods[i], composer.Force3DOnPage(page));
            button->SetCustomIconMapping(composer.CustomItemIconMapping());
            button->Owner().SetActive(true);
            shown[i] = true;
        } else {
            button->Owner().SetActive(false);
        }
    }
    CentreRows(shown);
}

// Shifts each button by the average x of its whole row minus the average x of the row's shown
// buttons. With places at -200, 0 and 200 and only the first two shown, the averages are 0 and
// -100, so both move by 100 and end at -100 and 100.
void MenuBoard::CentreRows(const std::vector<bool>& shown) {
    // The places are noted before any button is moved and every shift starts from them; reading
    // the current positions instead would add each page's shift to the last. They are noted again
    // only if the number of buttons changes.
    if (_slotPlaces.size() != _items.size()) {
        _slotPlaces.clear();
        for (const Ref<MenuBoardItem>& item : _items)
            _slotPlaces.push_back(item ? item->GetTransform().LocalPosition() : Vector3(0));
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        MenuBoardItem* button = _items[i].Get();
        if (!button)
            continue;
        // A row is every button laid out at the same height.
        float rowSum = 0, shownSum = 0;
        int rowCount = 0, shownCount = 0;
        for (size_t j = 0; j < _items.size(); ++j) {
            // The heights are compared exactly, so buttons of one row need the very same y; a tiny
            // difference makes them separate rows.
            if (!_items[j] || _slotPlaces[j].y != _slotPlaces[i].y)
                continue;
            rowSum += _slotPlaces[j].x;
            ++rowCount;
            if (shown[j]) {
                shownSum += _slotPlaces[j].x;
                ++shownCount;
            }
        }
        Vector3 place = _slotPlaces[i];
        // A row with nothing shown keeps its laid-out places, which also avoids dividing by zero.
        // rowCount is at least 1 here, since the button counts itself.
        if (shownCount > 0)
            place.x += rowSum / float(rowCount) - shownSum / float(shownCount);
        button->GetTransform().SetLocalPosition(place);
    }
}

void MenuBoard::OnItemSelected(Guid itemId) {
    const Guid required = _pageStatus != MenuBoardPageStatus::PartialSelection ? _targetItemId : itemId;
    ItemSelected.Raise(required, itemId, _pageStatus);
}
