/*
 * Keeps a stored answer to whether a rewarded advert is available for the placement, and switches
 * the two views when that answer changes. Enabling hooks the click and starts the polling routine;
 * disabling undoes both. A click stops the polling while the advert is shown, and the result
 * callback starts it again only when the advert was not watched.
 */
#include "Framework/UI/RewardedVideoZorvButtonModule.h"

#include "Engine/Scene/SceneObject.h"
#include "Framework/Ads/AdsHelper.h"

REGISTER_COMPONENT(ZorvTools::UI::RewardedVideoZorvButtonModule, ZorvTools::UI::ZorvButtonModule);

namespace ZorvTools::UI {

void RewardedVideoZorvButtonModule::Describe(Fields<RewardedVideoZorvButtonModule>& fields) {
    fields.Add("_adsReadyView", &RewardedVideoZorvButtonModule::_adsReadyView);
    fields.Add("_adsLoadingView", &RewardedVideoZorvButtonModule::_adsLoadingView);
    fields.Add("_adsPlacement", &RewardedVideoZorvButtonModule::_adsPlacement);
    fields.Hidden("_isAdsAvailable", &RewardedVideoZorvButtonModule::_isAdsAvailable);
}

void RewardedVideoZorvButtonModule::SetAdsPlacement(std::string placement) {
    if (placement == _adsPlacement)
        return;
    _adsPlacement = std::move(placement);
    // Poll reads _adsPlacement afresh on each round, so the restart only brings the next check
    // forward instead of waiting out the current interval.
    if (_poller.IsRunning()) {
        StopPoller();
        StartPoller();
    }
}

void RewardedVideoZorvButtonModule::OnEnable() {
    ZorvButtonModule::OnEnable();
    if (ZorvButton* bound = button.Get())
        bound->OnClick().Add(this, &RewardedVideoZorvButtonModule::OnButtonClicked);
    StartPoller();
    // Poll updates the views only when the answer changes, so without this call they would not
    // match an answer that stays the same.
    UpdateView();
}

void RewardedVideoZorvButtonModule::OnDisable() {
    if (ZorvButton* bound = button.Get())
        bound->OnClick().Remove(this, &RewardedVideoZorvButtonModule::OnButtonClicked);
    StopPoller();
}

void RewardedVideoZorvButtonModule::UpdateView() {
    if (SceneObject* ready = _adsReadyView.Get())
        ready->SetActive(_isAdsAvailable);
    if (SceneObject* loading = _adsLoadingView.Get())
        loading->SetActive(!_isAdsAvailable);
}

void RewardedVideoZorvButtonModule::OnButtonClicked() {
    if (!_isAdsAvailable)
        return;
    StopPoller();
    OnAdsImpressionStarting();
    AdsHelper::ShowRewardedVideo(_adsPlacement, Callback<bool>(this, [this](bool watched) {
                                     // Polling resumes before the completion event, so after an
                                     // unwatched advert its handlers already find IsPolling true.
                                     if (!watched)
                                         StartPoller();
                                     OnAdImpressionComplete(watched);
                                 }));
}

void RewardedVideoZorvButtonModule::StartPoller() {
    // Only one routine may run: a second would overwrite the handle of the first, which could then
    // no longer be stopped.
    if (!_poller.IsRunning())
        _poller = StartRoutine(Poll());
}

void RewardedVideoZorvButtonModule::StopPoller() {
    if (_poller.IsRunning())
        StopRoutine(_poller);
    _poller = {};
}

Routine RewardedVideoZorvButtonModule::Poll() {
    while (true) {
        bool was = _isAdsAvailable;
        _isAdsAvailable = AdsHelper::IsRewardedVideoAvailable(_adsPlacement);
        if (_isAdsAvailable != was)
            UpdateView();
        co_await RealSeconds(StatusUpdaterInterval);
    }
}

} // namespace ZorvTools::UI
