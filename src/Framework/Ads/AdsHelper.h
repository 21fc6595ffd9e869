#pragma once

#include "Engine/Core/Event.h"
#include "Framework/Ads/IAdsHelperBannerFilter.h"
#include "Framework/Ads/IAdsHelperInterstitialFilter.h"
#include "Framework/Ads/IAdsHelperRewardedVideoFilter.h"
#include "Framework/Ads/IAdsHelperTouchManager.h"

#include <memory>
#include <string_view>

namespace ZorvTools {

/// Every advert of the game goes through here to the current world's publisher services. On top of them it adds
/// filters that may refuse an advert, a simulation mode in which no advert is requested, and a touch lock that keeps
/// the interface from taking input while an advert is on screen. The game sets the touch manager, the filters and
/// the mode once at start-up; until then every advert is allowed and the lock does nothing. Main thread only.
///
/// The touch state is remembered when an advert starts and put back as it was when it ends, so an interface that was
/// locked before stays locked; two adverts must therefore never overlap, which the services' availability ensures.
class AdsHelper {
public:
    /// Empty for none.
    static const std::shared_ptr<IAdsHelperTouchManager>& TouchManager();
    static void SetTouchManager(std::shared_ptr<IAdsHelperTouchManager> manager);
    /// Empty allows every interstitial.
    static const std::shared_ptr<IAdsHelperInterstitialFilter>& InterstitialFilter();
    static void SetInterstitialFilter(std::shared_ptr<IAdsHelperInterstitialFilter> filter);
    /// Empty allows every rewarded advert.
    static const std::shared_ptr<IAdsHelperRewardedVideoFilter>& RewardedVideoFilter();
    static void SetRewardedVideoFilter(std::shared_ptr<IAdsHelperRewardedVideoFilter> filter);
    /// Empty allows the banner.
    static const std::shared_ptr<IAdsHelperBannerFilter>& BannerFilter();
    static void SetBannerFilter(std::shared_ptr<IAdsHelperBannerFilter> filter);
    /// In simulation no advert is requested: interstitials end at once, rewarded adverts earn at once, the banner
    /// never shows and offers are not reported.
    static bool IsAdsSimulationEnabled();
    static void SetIsAdsSimulationEnabled(bool enabled);

    /// The touch manager's state; true without one, and setting it without one does nothing.
    static bool IsTouchActive();
    static void SetIsTouchActive(bool active);

    /// False in simulation and for an empty placement; otherwise whether the services have one ready.
    static bool IsInterstitialAvailable(std::string_view placement);
    /// Shows an interstitial unless none is available or the filter refuses it. callback runs exactly once, whether
    /// or not one was shown: at once, or when the advert has closed, which may be much later. It may be empty.
    static void ShowInterstitial(std::string_view placement, Callback<> callback);
    /// True in simulation; false for an empty placement; otherwise whether the services have one ready.
    static bool IsRewardedVideoAvailable(std::string_view placement);
    /// Shows a rewarded advert unless none is available or the filter refuses it. callback runs exactly once with
    /// whether the player earned the reward: at once (true in simulation, false when nothing shows), or when the
    /// advert has ended.
    static void ShowRewardedVideo(std::string_view placement, Callback<bool> callback);
    /// Shows the banner unless in simulation or the filter refuses; a refusal leaves a banner on screen as it is.
    static void ShowBanner();
    /// Hides the banner, in simulation too.
    static void HideBanner();
    /// Reports that a rewarded advert was offered at placement; nothing in simulation or for an empty placement.
    static void TrackRewardedVideoOffer(std::string_view placement);
};

} // namespace ZorvTools
