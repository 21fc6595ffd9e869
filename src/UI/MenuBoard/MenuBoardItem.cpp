/*
 * Shows one good through the icon placement and turns a click into an event carrying the GUID
 * stored by the latest Init, so a reused button reports its new good.
 */
#include "UI/MenuBoard/MenuBoardItem.h"

#include "Items/Item.h"

REGISTER_COMPONENT(MenuBoardItem, Component);

void MenuBoardItem::Describe(Fields<MenuBoardItem>& fields) {
    fields.Add("_iconPlacement", &MenuBoardItem::_iconPlacement);
    fields.Add("_button", &MenuBoardItem::_button);
}

// Needs _iconPlacement to be set, whereas the methods that use _button tolerate an empty one.
void MenuBoardItem::Init(Item& item, bool force3D) {
    _iconPlacement->Init(item, force3D);
    _itemId = item.Id();
}

void MenuBoardItem::SetCustomIconMapping(const UIMapping& mapping) {
    _iconPlacement->SetCustomIconMapping(mapping);
}

bool MenuBoardItem::IsInteractable() const {
    return _button && _button->Interactable();
}

void MenuBoardItem::SetIsInteractable(bool isInteractable) {
    if (ZorvTools::UI::ZorvButton* button = _button.Get())
        button->SetInteractable(isInteractable);
}

// Paired with the removal in OnDisable, so switching the button off and on between pages leaves
// one subscription and a click is reported once.
void MenuBoardItem::OnEnable() {
    if (ZorvTools::UI::ZorvButton* button = _button.Get())
        button->OnClick().Add(this, &MenuBoardItem::OnButtonClicked);
}

void MenuBoardItem::OnDisable() {
    if (ZorvTools::UI::ZorvButton* button = _button.Get())
        button->OnClick().Remove(this, &MenuBoardItem::OnButtonClicked);
}

void MenuBoardItem::OnButtonClicked() {
    ItemSelected.Raise(_itemId);
}
