/*
 * Offers the reward for a ticket: the rank follows the ticket balance, and a press reports the
 * use, spends the ticket and refreshes the counter. Rank changes made here raise PriorityChanged,
 * which lets the composite button choose again.
 */
#include "UI/ComplexButton/TicketsButtonContainer.h"

#include "Data/Save/GameSaveData.h"
#include "Framework/GameData/Currencies.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/UI/CurrencyControl.h"
#include "Framework/UI/HudManager.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/ComplexButton/ComplexButtonContainerPriority.h"

REGISTER_COMPONENT(TicketsButtonContainer, ButtonContainerBase);

void TicketsButtonContainer::Describe(Fields<TicketsButtonContainer>& fields) {
    fields.Add("_button", &TicketsButtonContainer::_button);
}

void TicketsButtonContainer::OnCreate() {
    if (auto* button = _button.Get())
        button->OnClick().Add(this, &TicketsButtonContainer::Use);
}

// Listens only while enabled; a change missed meanwhile is caught when the composite button next
// selects, because it updates every rank first.
void TicketsButtonContainer::OnEnable() {
    ZorvSaveData::Instance().CurrencyChanged.Add(this, &TicketsButtonContainer::OnCurrencyChanged);
}

void TicketsButtonContainer::OnDisable() {
    ZorvSaveData::Instance().CurrencyChanged.RemoveAll(this);
}

bool TicketsButtonContainer::Interactable() const {
    return _button.Get() && _button->Interactable();
}

void TicketsButtonContainer::UpdatePriority(bool callback) {
    SetPriority(GameSaveData::HasTickets() ? ComplexButtonContainerPriority::TicketsContainerPriority
                                           : ComplexButtonContainerPriority::DisabledContainerPriority);
    if (callback)
        InternalPriorityChanged();
}

void TicketsButtonContainer::Use() {
    InternalUseStarting();
    // Completion is raised before the ticket is spent, so handlers run here ahead of the balance
    // change.
    InternalUseCompleted(true);
    GameSaveData::ConsumeTicket(_placement);
    // The counter jumps to the new balance at once rather than counting down behind the screen.
    if (auto* hud = ZorvTools::UI::HudManager::Instance())
        hud->GetCurrencyControl(static_cast<int>(Currencies::Tickets)).SetValueTo(GameSaveData::GetTickets(), 0.0f);
    // When no ticket is left, the rank falls from 10 to the lowest int and another container can
    // take over.
    UpdatePriority(true);
}

void TicketsButtonContainer::OnCurrencyChanged(int currency, int, int, const std::string&) {
    if (currency == static_cast<int>(Currencies::Tickets))
        UpdatePriority(true);
}
