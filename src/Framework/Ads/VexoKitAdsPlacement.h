#pragma once

#include <string_view>

/// The names of the game's advert placements. Every advert request names one; the publisher reports and tunes
/// adverts by these names, so they never change.
class VexoKitAdsPlacement {
public:
    /// After a finished order, and after the customer's reaction to a completed one.
    static constexpr std::string_view LevelInterstitial = "ad_interstitial_level";
    /// When the unlock screen after the result closes, unless the rate-app prompt shows instead.
    static constexpr std::string_view ShopInterstitial = "ad_interstitial_shop";
    /// Between the stages of a level.
    static constexpr std::string_view StageInterstitial = "ad_interstitial_stage";

    /// The multiplied reward of the reward control, the result screen and the items shop.
    static constexpr std::string_view ResultXMoneyRewardedVideo = "ad_rewarded_result_xmoney";
    /// The start screen's VIP offer.
    static constexpr std::string_view VipLevelRewardedVideo = "ad_rewarded_vip_level";
    static constexpr std::string_view BonusDealRewardedVideo = "ad_rewarded_bonus_deal";
    /// The money offer of a map object's control.
    static constexpr std::string_view MetaGetMoneyRewardedVideo = "ad_rewarded_meta_get_money";
    /// The skin offer of the meta shop's item view.
    static constexpr std::string_view MetaShopRewardedVideo = "ad_rewarded_meta_skin_offer";
    /// The item view of the mini shop.
    static constexpr std::string_view MiniShopRewardedVideo = "ad_rewarded_mini_shop";
    /// Reserved with the publisher; no screen offers it yet.
    static constexpr std::string_view ItemFromMetaRewardedVideo = "ad_rewarded_item_from_meta";
};
