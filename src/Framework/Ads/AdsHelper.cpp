/*
 * Puts every show request through the simulation switch, the optional filter and, for full-screen
 * adverts, a readiness check before it reaches the publisher services. All methods share one state
 * record, reached through State(). A full-screen advert first saves and switches off the
 * interface's touch, and the closure handed to the services puts the touch back and then runs the
 * caller's callback. Requests that show nothing run the callback before the method returns, so
 * callers must be ready for both timings.
 */
#include "Framework/Ads/AdsHelper.h"

#include "Engine/Core/RunState.h"
#include "Engine/System/Log.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/VexoKitAnalyticsHelper.h"
#include "Utilities/EditorDebug.h"

#include <exception>
#include <string>

namespace ZorvTools {

namespace {

// A null pointer here means that nothing was set, and the methods that use a manager or filter
// test for it before calling.
struct AdsState {
    std::shared_ptr<IAdsHelperTouchManager> touchManager;
    std::shared_ptr<IAdsHelperInterstitialFilter> interstitialFilter;
    std::shared_ptr<IAdsHelperRewardedVideoFilter> rewardedVideoFilter;
    std::shared_ptr<IAdsHelperBannerFilter> bannerFilter;
    bool isAdsSimulationEnabled = false;
};

AdsState& State() {
    static RunStatic<AdsState> state;
    return *state;
}

// A callback that fails is logged here as the services log one that fails later, so the caller sees the same
// either way.
template <class... Args>
void Notify(const Callback<Args...>& callback, std::string_view placement, Args... args) {
    // The exception ends here, because the callback may run inside ShowInterstitial or inside the
    // services' own closing code, and neither should be cut short by it.
    try {
        callback(args...);
    } catch (const std::exception& error) {
        Log::Exception(error, fmt::format("the callback of the advert at {}", placement));
    }
}

} // namespace

// The result refers to the stored pointer itself, so a later SetTouchManager changes what the
// caller sees. Copy it to keep hold of one manager; the filter getters work the same way.
const std::shared_ptr<IAdsHelperTouchManager>& AdsHelper::TouchManager() {
    return State().touchManager;
}

void AdsHelper::SetTouchManager(std::shared_ptr<IAdsHelperTouchManager> manager) {
    State().touchManager = std::move(manager);
}

const std::shared_ptr<IAdsHelperInterstitialFilter>& AdsHelper::InterstitialFilter() {
    return State().interstitialFilter;
}

void AdsHelper::SetInterstitialFilter(std::shared_ptr<IAdsHelperInterstitialFilter> filter) {
    State().interstitialFilter = std::move(filter);
}

const std::shared_ptr<IAdsHelperRewardedVideoFilter>& AdsHelper::RewardedVideoFilter() {
    return State().rewardedVideoFilter;
}

void AdsHelper::SetRewardedVideoFilter(std::shared_ptr<IAdsHelperRewardedVideoFilter> filter) {
    State().rewardedVideoFilter = std::move(filter);
}

const std::shared_ptr<IAdsHelperBannerFilter>& AdsHelper::BannerFilter() {
    return State().bannerFilter;
}

void AdsHelper::SetBannerFilter(std::shared_ptr<IAdsHelperBannerFilter> filter) {
    State().bannerFilter = std::move(filter);
}

bool AdsHelper::IsAdsSimulationEnabled() {
    return State().isAdsSimulationEnabled;
}

void AdsHelper::SetIsAdsSimulationEnabled(bool enabled) {
    State().isAdsSimulationEnabled = enabled;
}

bool AdsHelper::IsTouchActive() {
    // Answering true without a manager gives the show methods a definite value to save and put
    // back.
    const auto& manager = State().touchManager;
    return !manager || manager->IsTouchEnabled();
}

void AdsHelper::SetIsTouchActive(bool active) {
    if (const auto& manager = State().touchManager)
        manager->SetIsTouchEnabled(active);
}

bool AdsHelper::IsInterstitialAvailable(std::string_view placement) {
    if (IsAdsSimulationEnabled() || placement.empty())
        return false;
    return PublisherSdk::Current().IsInterstitialReady(placement);
}

void AdsHelper::ShowInterstitial(std::string_view placement, Callback<> callback) {
    if (!IsInterstitialAvailable(placement)) {
        Notify(callback, placement);
        return;
    }
    // The filter is asked only once an advert is ready, so a request that fails the readiness
    // check never reaches it.
    const auto& filter = State().interstitialFilter;
    if (filter && !filter->IsInterstitialAllowed(placement)) {
        Notify(callback, placement);
        return;
    }
    // The state must be read before the lock is set; the other way round, false would be saved and
    // the interface would stay locked after the advert. With touch on, the value goes true, false,
    // true; with touch already off, it stays false throughout.
    const bool wasTouchActive = IsTouchActive();
    SetIsTouchActive(false);
    // The lock is released even when the caller's owner is gone by the time the advert closes.
    PublisherSdk::Current().ShowInterstitial(
        placement, Callback<>::Free([wasTouchActive, callback = std::move(callback), name = std::string(placement)] {
            // Touch comes back before the callback runs, so a callback that starts another advert
            // saves the restored state and not this advert's lock. The closure owns a copy of the
            // placement name because the string_view may no longer be valid when the advert
            // closes.
            SetIsTouchActive(wasTouchActive);
            Notify(callback, name);
        }));
}

bool AdsHelper::IsRewardedVideoAvailable(std::string_view placement) {
    // Simulation is tested before the placement, so even an empty placement counts as available,
    // unlike for interstitials.
    if (IsAdsSimulationEnabled())
        return true;
    if (placement.empty())
        return false;
    return PublisherSdk::Current().IsRewardedReady(placement);
}

void AdsHelper::ShowRewardedVideo(std::string_view placement, Callback<bool> callback) {
    // This early return bypasses the filter as well: in simulation a placement that the filter
    // would refuse still earns its reward.
    if (IsAdsSimulationEnabled()) {
        Notify(callback, placement, true);
        return;
    }
    const auto& filter = State().rewardedVideoFilter;
    // Not ready and refused both report false, so the callback cannot tell them apart from an
    // advert that ended without a reward.
    if (!IsRewardedVideoAvailable(placement) || (filter && !filter->IsRewardedVideoAllowed(placement))) {
        Notify(callback, placement, false);
        return;
    }
    const bool wasTouchActive = IsTouchActive();
    SetIsTouchActive(false);
    PublisherSdk::Current().ShowRewarded(placement,
                                         Callback<bool>::Free([wasTouchActive, callback = std::move(callback),
                                                               name = std::string(placement)](bool earned) {
                                             // The same order as for interstitials: touch is
                                             // restored first, then the caller learns whether the
                                             // reward was earned.
                                             SetIsTouchActive(wasTouchActive);
                                             Notify(callback, name, earned);
                                         }));
}

void AdsHelper::ShowBanner() {
    if (IsAdsSimulationEnabled())
        return;
    const auto& filter = State().bannerFilter;
    // The banner takes no touch lock, since it is shown alongside the interface.
    if (!filter || filter->IsBannerAllowed())
        PublisherSdk::Current().ShowBanner();
}

void AdsHelper::HideBanner() {
    PublisherSdk::Current().HideBanner();
}

void AdsHelper::TrackRewardedVideoOffer(std::string_view placement) {
    if (IsAdsSimulationEnabled() || placement.empty())
        return;
    VexoKitAnalyticsHelper::TrackRewardedOffer(placement, "", true);
    Quib::EditorDebug::Log(fmt::format("[Analytics] Rewarded video offer from {} tracked.", placement));
}

} // namespace ZorvTools
