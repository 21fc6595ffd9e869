#include "Data/Ads/AdsHelperBannerFilter.h"
#include "Data/Ads/AdsHelperInterstitialFilter.h"
#include "Data/Ads/AdsHelperRewardedVideoFilter.h"

#include "Data/GameDataTest.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Ads/VexoKitAdsPlacement.h"
#include "Framework/Ads/VexoKitApp.h"
#include "Platform/Publisher/PublisherSdk.h"

namespace {

using ZorvTools::AdsHelper;

constexpr std::string_view Stage = VexoKitAdsPlacement::StageInterstitial;
constexpr std::string_view XMoney = VexoKitAdsPlacement::ResultXMoneyRewardedVideo;

/// The game's filters installed in the advert facade, over the publisher stand-in, with interstitials from level 3
/// and the banner from level 5.
class AdsHelperFiltersTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        Design(R"({"_showInterstitialsAfterLevel": 3, "_showRateUsAfterLevel": 5})");
        WriteText(publisherFolder.Path() / PublisherSettings::FileName, R"({"interstitials": true, "rewarded": true})");
        sdk = &PublisherSdk::Install(*world, publisherFolder.Path());
        VexoKitApp::Init();
        AdsHelper::SetInterstitialFilter(std::make_shared<AdsHelperInterstitialFilter>());
        AdsHelper::SetRewardedVideoFilter(std::make_shared<AdsHelperRewardedVideoFilter>());
        AdsHelper::SetBannerFilter(std::make_shared<AdsHelperBannerFilter>());
    }

    TempFolder publisherFolder;
    PublisherSdk* sdk = nullptr;
    Object owner;
};

struct FilterCase {
    int level;
    bool debugOff;
    bool interstitial, rewarded, banner;
};

class AdsHelperFiltersTableTest : public AdsHelperFiltersTest, public testing::WithParamInterface<FilterCase> {};

TEST_P(AdsHelperFiltersTableTest, AllowAdvertsByTheLevelAndTheDebugSwitch) {
    const FilterCase& row = GetParam();
    Save().SetCurrentLevel(row.level);
    Save().SetIsAllAdsDisabledForDebug(row.debugOff);
    EXPECT_EQ(AdsHelper::InterstitialFilter()->IsInterstitialAllowed(Stage), row.interstitial);
    EXPECT_EQ(AdsHelper::RewardedVideoFilter()->IsRewardedVideoAllowed(XMoney), row.rewarded);
    EXPECT_EQ(AdsHelper::BannerFilter()->IsBannerAllowed(), row.banner);
}

INSTANTIATE_TEST_SUITE_P(Levels, AdsHelperFiltersTableTest,
                         testing::Values(FilterCase{2, false, false, true, false},
                                         FilterCase{3, false, true, true, false},
                                         FilterCase{5, false, true, true, true},
                                         FilterCase{9, true, false, false, false},
                                         FilterCase{0, true, false, false, false}));

TEST_F(AdsHelperFiltersTest, AStageInterstitialWaitsForItsLevel) {
    int closed = 0;
    Save().SetCurrentLevel(2);
    AdsHelper::ShowInterstitial(Stage, Callback<>(&owner, [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(sdk->CurrentAdvert(), nullptr);

    Save().SetCurrentLevel(3);
    AdsHelper::ShowInterstitial(Stage, Callback<>(&owner, [&] { ++closed; }));
    ASSERT_NE(sdk->CurrentAdvert(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsHelperFiltersTest, TheDebugSwitchStopsEveryAdvertAndARefusedBannerStaysAsItIs) {
    Save().SetCurrentLevel(9);
    AdsHelper::ShowBanner();
    ASSERT_TRUE(sdk->IsBannerShown());

    Save().SetIsAllAdsDisabledForDebug(true);
    std::vector<bool> earned;
    AdsHelper::ShowRewardedVideo(XMoney, Callback<bool>(&owner, [&](bool value) { earned.push_back(value); }));
    EXPECT_EQ(earned, std::vector<bool>{false});
    EXPECT_EQ(sdk->CurrentAdvert(), nullptr);
    AdsHelper::ShowBanner();
    EXPECT_TRUE(sdk->IsBannerShown()) << "a refusal does not hide the banner";
}

} // namespace
