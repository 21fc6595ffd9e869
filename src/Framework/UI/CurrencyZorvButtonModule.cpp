/*
 * Turns a button click into a purchase attempt against the saved balance. The click listener is
 * attached while the module is enabled and taken off when it is disabled. OnClicked reads the
 * balance, then raises either NotEnough or SuccessPurchase, so outside code reacts through those
 * events.
 */
#include "Framework/UI/CurrencyZorvButtonModule.h"

#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/UI/HudManager.h"

#include <string>

REGISTER_COMPONENT(ZorvTools::UI::CurrencyZorvButtonModule, ZorvTools::UI::ZorvButtonModule);

namespace ZorvTools::UI {

void CurrencyZorvButtonModule::Describe(Fields<CurrencyZorvButtonModule>& fields) {
    fields.Add("_isAutoCharge", &CurrencyZorvButtonModule::_isAutoCharge);
    fields.Add("_isOneTimePurchase", &CurrencyZorvButtonModule::_isOneTimePurchase);
    fields.Add("_icon", &CurrencyZorvButtonModule::_icon);
    fields.Add("_costText", &CurrencyZorvButtonModule::_costText);
    fields.Add("_placement", &CurrencyZorvButtonModule::_placement);
    fields.Add("_boundCurrency", &CurrencyZorvButtonModule::_boundCurrency);
    fields.Add("_cost", &CurrencyZorvButtonModule::_cost);
    fields.Hidden("_bought", &CurrencyZorvButtonModule::_bought);
}

void CurrencyZorvButtonModule::Init(int currencyIdx, int cost) {
    _cost = cost;
    _boundCurrency = currencyIdx;
    // A texture already on the icon is kept; an empty one is filled from the currency's definition
    // if a display exists.
    if (UiImage* icon = _icon.Get(); icon && !icon->GetTexture())
        if (const HudManager* hud = HudManager::Instance())
            icon->SetTexture(hud->GetCurrencyDefinition(currencyIdx).Icon());
    if (Text* text = _costText.Get())
        text->SetText(std::to_string(cost));
}

void CurrencyZorvButtonModule::OnEnable() {
    ZorvButtonModule::OnEnable();
    if (ZorvButton* bound = button.Get())
        bound->OnClick().Add(this, &CurrencyZorvButtonModule::OnClicked);
}

void CurrencyZorvButtonModule::OnDisable() {
    if (ZorvButton* bound = button.Get())
        bound->OnClick().Remove(this, &CurrencyZorvButtonModule::OnClicked);
}

void CurrencyZorvButtonModule::OnClicked() {
    if (_isOneTimePurchase && _bought)
        return;
    ZorvSaveData& save = ZorvSaveData::Instance();
    int balance = save.GetCurrency(_boundCurrency);
    // A balance equal to the cost is enough. With cost 100 and balance 30, NotEnough carries 70
    // and nothing is charged.
    if (balance < _cost) {
        NotEnough.Raise(_cost - balance);
        return;
    }
    if (_isAutoCharge)
        save.SetCurrency(_boundCurrency, balance - _cost, _placement);
    // Set before the event, so listeners already see Bought() as true.
    _bought = true;
    SuccessPurchase.Raise();
}

} // namespace ZorvTools::UI
