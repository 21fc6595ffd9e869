/*
 * Ties a rewarded video button to the claim: the module's events start and complete the use, and
 * TrackOffer reports the offer. An offer is reportable only when the container is active and has a
 * placement, so both Initialize and SetActive call TrackOffer and may come in either order.
 */
#include "UI/ComplexButton/AdsButtonContainer.h"

#include "Framework/Ads/AdsHelper.h"
#include "Framework/UI/RewardedVideoZorvButtonModule.h"
#include "Framework/UI/ZorvButton.h"
#include "UI/ComplexButton/ComplexButtonContainerPriority.h"

REGISTER_COMPONENT(AdsButtonContainer, ButtonContainerBase);

void AdsButtonContainer::Describe(Fields<AdsButtonContainer>& fields) {
    fields.Add("_button", &AdsButtonContainer::_button);
}

void AdsButtonContainer::OnCreate() {
    if (auto* module = _button.Get()) {
        module->AdsImpressionStarting.Add(
            this, [this](ZorvTools::UI::RewardedVideoZorvButtonModule&) { InternalUseStarting(); });
        module->AdImpressionComplete.Add(this, [this](ZorvTools::UI::RewardedVideoZorvButtonModule&, bool watched) {
            InternalUseCompleted(watched);
        });
    }
}

bool AdsButtonContainer::Interactable() const {
    auto* module = _button.Get();
    auto* button = module ? module->Button().Get() : nullptr;
    // A missing module or button counts as not interactable.
    return button && button->Interactable();
}

void AdsButtonContainer::Initialize(const std::string& placement) {
    _button->SetAdsPlacement(placement);
    TrackOffer();
}

void AdsButtonContainer::UpdatePriority(bool) {
    SetPriority(ComplexButtonContainerPriority::AdsContainerPriority);
}

void AdsButtonContainer::SetActive(bool active) {
    ButtonContainerBase::SetActive(active);
    // TrackOffer reads this flag, so it is stored first.
    _isActive = active;
    TrackOffer();
}

void AdsButtonContainer::TrackOffer() {
    // Once reported, the offer stays marked until a call finds the container inactive: show, show,
    // hide, show reports twice, on the first and the last.
    if (_isAnalyticsEventTracked) {
        if (!_isActive)
            _isAnalyticsEventTracked = false;
        return;
    }
    auto* module = _button.Get();
    if (_isActive && module && !module->AdsPlacement().empty()) {
        _isAnalyticsEventTracked = true;
        ZorvTools::AdsHelper::TrackRewardedVideoOffer(module->AdsPlacement());
    }
}
