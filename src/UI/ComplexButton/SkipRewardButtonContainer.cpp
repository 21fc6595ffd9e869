/*
 * Ranks itself at one of the two extremes, depending on whether the save data cancels the
 * additional reward, and reports a press as a successful use. The answer also depends on a query
 * shared by all instances, which is asked again at each update.
 */
#include "UI/ComplexButton/SkipRewardButtonContainer.h"

#include "Data/Save/GameSaveData.h"
#include "Engine/Core/RunState.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/ComplexButton/ComplexButtonContainerPriority.h"

REGISTER_COMPONENT(SkipRewardButtonContainer, ButtonContainerBase);

namespace {
RunStatic<std::function<bool()>> holdsVipOrderQuery;
}

void SkipRewardButtonContainer::Describe(Fields<SkipRewardButtonContainer>& fields) {
    fields.Add("_button", &SkipRewardButtonContainer::_button);
}

void SkipRewardButtonContainer::SetHoldsVipOrder(std::function<bool()> holdsVipOrder) {
    *holdsVipOrderQuery = std::move(holdsVipOrder);
}

void SkipRewardButtonContainer::OnCreate() {
    if (auto* button = _button.Get())
        button->OnClick().Add(this, &SkipRewardButtonContainer::Use);
}

bool SkipRewardButtonContainer::Interactable() const {
    return _button.Get() && _button->Interactable();
}

void SkipRewardButtonContainer::UpdatePriority(bool callback) {
    // An unset query counts as no VIP order, so it is tested before being called.
    const auto& query = *holdsVipOrderQuery;
    bool holdsVip = query && query();
    SetPriority(GameSaveData::Instance().CancelAdditionalRewardOnResult(holdsVip)
                    ? ComplexButtonContainerPriority::MaxContainerPriority
                    : ComplexButtonContainerPriority::DisabledContainerPriority);
    if (callback)
        InternalPriorityChanged();
}

// Start and completion follow each other directly; success is true although this class spends
// nothing.
void SkipRewardButtonContainer::Use() {
    InternalUseStarting();
    InternalUseCompleted(true);
}
