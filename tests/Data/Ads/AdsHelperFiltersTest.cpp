/*
 * Runs the three advert filters against the same saved level and debug switch and compares each
 * answer with a row of the table.
 */
#include "Data/Ads/AdsHelperBannerFilter.h"
#include "Data/Ads/AdsHelperInterstitialFilter.h"
#include "Data/Ads/AdsHelperRewardedVideoFilter.h"
#include "Data/GameDataTest.h"

namespace {

class AdsHelperFiltersTest : public GameDataTest {};

TEST_F(AdsHelperFiltersTest, AdvertsWaitForTheirLevelAndTheDebugSwitchStopsThemAll) {
    Design(R"({"_showInterstitialsAfterLevel": 3, "_showRateUsAfterLevel": 5})");
    struct Case {
        int level;
        bool debugOff;
        bool interstitial, rewarded, banner;
    };
    // The limits are inclusive: interstitials are allowed at level 3 itself and banners at level 5
    // itself. Rewarded videos are allowed even at level 2, below both limits. The last row lies
    // above both limits, so its three refusals can only come from the debug switch.
    const Case cases[] = {
        {2, false, false, true, false},
        {3, false, true, true, false},
        {5, false, true, true, true},
        {9, true, false, false, false},
    };
    const AdsHelperInterstitialFilter interstitials;
    const AdsHelperRewardedVideoFilter rewarded;
    const AdsHelperBannerFilter banner;
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << (row.debugOff ? ", adverts off" : ""));
        Save().SetCurrentLevel(row.level);
        Save().SetIsAllAdsDisabledForDebug(row.debugOff);
        EXPECT_EQ(interstitials.IsInterstitialAllowed("level_end"), row.interstitial);
        EXPECT_EQ(rewarded.IsRewardedVideoAllowed("x2_reward"), row.rewarded);
        EXPECT_EQ(banner.IsBannerAllowed(), row.banner);
    }
}

} // namespace
