/*
 * Runs the advert helper against a real publisher SDK in a temporary folder and checks what
 * callers, touches and analytics see. A request passes the placement, simulation and filter
 * checks; if it goes through, an advert opens and touches are locked until it ends, otherwise the
 * callback runs at once. The tests advance time past the advert's countdown to finish it. The
 * helper's settings are static, so a test sets the filter or simulation it needs before making
 * requests.
 */
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Ads/EventSystemAdsTouchManager.h"
#include "Framework/Ads/VexoKitAdsPlacement.h"
#include "Framework/Ads/VexoKitApp.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/System/TempFolder.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"
#include "Support/TextLines.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;
using ZorvTools::AdsHelper;

/// Stands for the interface's event system: the advert touch lock switches it off and on.
class AdsProbeEventSystem : public Component {};
REGISTER_COMPONENT(AdsProbeEventSystem, Component);

namespace {

/// A filter as the game writes one: a switch, and the placements it was asked about.
class SwitchFilter : public ZorvTools::IAdsHelperInterstitialFilter,
                     public ZorvTools::IAdsHelperRewardedVideoFilter,
                     public ZorvTools::IAdsHelperBannerFilter {
public:
    // The three questions end in one list, so a test can check both what was asked and in which
    // order. Banners have no placement and are recorded under a fixed word.
    bool IsInterstitialAllowed(std::string_view placement) const override { return Ask(placement); }
    bool IsRewardedVideoAllowed(std::string_view placement) const override { return Ask(placement); }
    bool IsBannerAllowed() const override { return Ask("banner"); }

    bool allows = false;
    // Mutable because the filter interfaces ask through const methods. The names are stored as
    // strings, since a view need not outlive the call.
    mutable std::vector<std::string> asked;

private:
    bool Ask(std::string_view what) const {
        asked.emplace_back(what);
        return allows;
    }
};

constexpr std::string_view Stage = VexoKitAdsPlacement::StageInterstitial;
constexpr std::string_view XMoney = VexoKitAdsPlacement::ResultXMoneyRewardedVideo;

} // namespace

class AdsHelperTest : public TestWorld {
protected:
    // The settings file is written before the SDK is installed on its folder, and the touch
    // manager comes last because it needs the event system.
    void SetUp() override {
        WriteText(folder / PublisherSettings::FileName, R"({"interstitials": true, "rewarded": true})");
        sdk = &PublisherSdk::Install(world, folder.Path());
        VexoKitApp::Init();
        eventSystem = &SceneObject::Create("EventSystem").AddComponent<AdsProbeEventSystem>();
        AdsHelper::SetTouchManager(std::make_shared<ZorvTools::EventSystemAdsTouchManager>(*eventSystem));
    }

    // The callback is tied to the fixture's owner object, which lives as long as the test; a
    // callback whose owner is gone is not called.
    Callback<> CountClosed() {
        return Callback<>(&owner, [this] { ++closed; });
    }
    Callback<bool> RecordEarned() {
        return Callback<bool>(&owner, [this](bool earned) { earnedResults.push_back(earned); });
    }
    /// The advert lines that reached the publisher's analytics, one per request, offer or banner change.
    std::vector<std::string> Lines() { return FinishedLines(ReadText(folder / AnalyticsLog::FileName)); }

    TempFolder folder;
    PublisherSdk* sdk = nullptr;
    AdsProbeEventSystem* eventSystem = nullptr;
    Object owner;
    int closed = 0;
    std::vector<bool> earnedResults;
};

TEST_F(AdsHelperTest, TheServicesStartWithoutABannerAboveTheGamesScreens) {
    EXPECT_TRUE(sdk->IsInitialised());
    EXPECT_FALSE(sdk->IsBannerShown());
    EXPECT_EQ(sdk->DrawOrder(), VexoKitApp::CanvasSortingOrder);
}

TEST_F(AdsHelperTest, AnInterstitialLocksTouchesUntilItClosesThenCallsBackOnceAndRestoresTheLock) {
    // Both starting states are tried because unlocking must restore the earlier state. If it
    // simply switched touches on, the second round would fail.
    for (bool touchBefore : {true, false}) {
        closed = 0;
        eventSystem->SetEnabled(touchBefore);

        AdsHelper::ShowInterstitial(Stage, CountClosed());

        ASSERT_NE(sdk->CurrentAdvert(), nullptr);
        EXPECT_EQ(sdk->CurrentAdvert()->Placement(), Stage);
        EXPECT_FALSE(eventSystem->Enabled()) << "touches are locked while the advert shows";
        EXPECT_EQ(closed, 0) << "the callback waits for the advert";
        EXPECT_FALSE(AdsHelper::IsInterstitialAvailable(Stage)) << "a second advert cannot overlap";
        StepSeconds(AdvertCard::Countdown + 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(eventSystem->Enabled(), touchBefore) << "the lock is put back as it was";
        // Another full countdown passes to show that the callback does not come a second time.
        StepSeconds(AdvertCard::Countdown + 1);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(AdsHelperTest, AnInterstitialThatCannotShowCallsBackAtOnceWithoutTouchingTheLock) {
    struct Case {
        const char* name;
        std::string_view placement;
        bool simulation;
    };
    const Case cases[] = {
        {"no placement", "", false},
        {"simulation", Stage, true},
    };
    for (const Case& row : cases) {
        closed = 0;
        AdsHelper::SetIsAdsSimulationEnabled(row.simulation);
        // Touches start switched off so that a needless unlock would show up as an enabled event
        // system.
        eventSystem->SetEnabled(false);

        EXPECT_FALSE(AdsHelper::IsInterstitialAvailable(row.placement)) << row.name;
        AdsHelper::ShowInterstitial(row.placement, CountClosed());

        EXPECT_EQ(closed, 1) << row.name;
        EXPECT_EQ(sdk->CurrentAdvert(), nullptr) << row.name;
        EXPECT_FALSE(eventSystem->Enabled()) << row.name;
    }
    EXPECT_THAT(Lines(), IsEmpty()) << "nothing was requested";
}

TEST_F(AdsHelperTest, ARewardedAdvertEarnsWhenWatchedAndNothingWhenClosedEarly) {
    AdsHelper::ShowRewardedVideo(XMoney, RecordEarned());
    EXPECT_FALSE(eventSystem->Enabled());
    StepSeconds(AdvertCard::Countdown / 2);
    // Closing halfway gives the result and the unlock right away; no frame runs before the checks.
    sdk->CurrentAdvert()->Close();
    EXPECT_THAT(earnedResults, ElementsAre(false));
    EXPECT_TRUE(eventSystem->Enabled());

    AdsHelper::ShowRewardedVideo(XMoney, RecordEarned());
    StepSeconds(AdvertCard::Countdown + 1);

    EXPECT_THAT(earnedResults, ElementsAre(false, true));
    EXPECT_TRUE(eventSystem->Enabled());
}

TEST_F(AdsHelperTest, TheLockIsReleasedEvenWhenTheCallersOwnerIsGoneBeforeTheAdvertEnds) {
    auto caller = std::make_unique<Object>();
    bool called = false;
    AdsHelper::ShowRewardedVideo(XMoney, Callback<bool>(caller.get(), [&](bool) { called = true; }));
    // The caller's owner dies while the advert is still open. Its callback is dropped, so the
    // unlock must not depend on that callback being run.
    caller.reset();

    StepSeconds(AdvertCard::Countdown + 1);

    EXPECT_FALSE(called);
    EXPECT_TRUE(eventSystem->Enabled());
}

TEST_F(AdsHelperTest, ARefusingFilterBlocksEachKindOfAdvertAndIsAskedWithItsPlacement) {
    auto filter = std::make_shared<SwitchFilter>();
    AdsHelper::SetInterstitialFilter(filter);
    AdsHelper::SetRewardedVideoFilter(filter);
    AdsHelper::SetBannerFilter(filter);
    // Shown through the SDK directly, which does not ask the filter; the list below therefore
    // holds a single banner question, from the helper's own ShowBanner. Hiding asks nothing
    // either.
    sdk->ShowBanner();

    AdsHelper::ShowInterstitial(Stage, CountClosed());
    AdsHelper::ShowRewardedVideo(XMoney, RecordEarned());
    AdsHelper::HideBanner();
    AdsHelper::ShowBanner();

    // A refused request still answers its caller: the interstitial counts as closed and the
    // rewarded advert as not earned. Game code waiting for the callback is never left hanging
    // here.
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(earnedResults, ElementsAre(false));
    EXPECT_EQ(sdk->CurrentAdvert(), nullptr);
    EXPECT_TRUE(eventSystem->Enabled());
    EXPECT_FALSE(sdk->IsBannerShown()) << "a refused banner stays hidden";
    EXPECT_THAT(filter->asked, ElementsAre(Stage, XMoney, "banner"));

    sdk->ShowBanner();
    AdsHelper::ShowBanner();
    // The refused call leaves the banner as it is. Earlier it stayed hidden for the same reason,
    // because HideBanner had already taken it down.
    EXPECT_TRUE(sdk->IsBannerShown()) << "a refusal does not hide a banner already on screen";

    filter->allows = true;
    AdsHelper::HideBanner();
    AdsHelper::ShowBanner();
    AdsHelper::ShowInterstitial(Stage, CountClosed());
    EXPECT_TRUE(sdk->IsBannerShown());
    EXPECT_NE(sdk->CurrentAdvert(), nullptr);
}

TEST_F(AdsHelperTest, SimulationEarnsAtOnceShowsNoBannerAndReportsNoOffers) {
    AdsHelper::SetIsAdsSimulationEnabled(true);
    sdk->ShowBanner();

    EXPECT_TRUE(AdsHelper::IsRewardedVideoAvailable(XMoney));
    AdsHelper::ShowRewardedVideo(XMoney, RecordEarned());
    AdsHelper::TrackRewardedVideoOffer(XMoney);
    AdsHelper::HideBanner();
    AdsHelper::ShowBanner();

    // The reward arrives inside the call, with no advert and no time passing.
    EXPECT_THAT(earnedResults, ElementsAre(true));
    EXPECT_EQ(sdk->CurrentAdvert(), nullptr);
    EXPECT_TRUE(eventSystem->Enabled());
    EXPECT_FALSE(sdk->IsBannerShown());
    // The first line is the SDK call above and the second the hide, which still goes through in
    // simulation. The offer and the helper's ShowBanner leave no line.
    EXPECT_THAT(Lines(), ElementsAre(AnalyticsLog::Line("banner", {true}), AnalyticsLog::Line("banner", {false})))
        << "only the test's banner and the hide reached the services";
}

TEST_F(AdsHelperTest, AnOfferIsReportedWithItsPlacementAndAnOfferWithoutOneIsNot) {
    AdsHelper::TrackRewardedVideoOffer("");
    AdsHelper::TrackRewardedVideoOffer(VexoKitAdsPlacement::MiniShopRewardedVideo);

    // A single line for two calls: the offer with an empty placement is dropped before it reaches
    // the analytics.
    EXPECT_THAT(Lines(), ElementsAre(AnalyticsLog::Line("rewarded_offer", {"ad_rewarded_mini_shop", "", true})));
}

TEST_F(AdsHelperTest, WithoutATouchManagerTheLockDoesNothingAndTouchReadsActive) {
    AdsHelper::SetTouchManager(nullptr);
    AdsHelper::SetIsTouchActive(false);
    // Without a manager the request to lock is ignored, and touches read as active rather than
    // stuck off.
    EXPECT_TRUE(AdsHelper::IsTouchActive());

    AdsHelper::SetTouchManager(std::make_shared<ZorvTools::EventSystemAdsTouchManager>(*eventSystem));
    // The manager was made while the event system was alive and has to notice that it is gone. The
    // fixture's pointer dangles from here on, so the rest of the test does not use it.
    world.DestroyImmediate(eventSystem->Owner());
    AdsHelper::SetIsTouchActive(false);
    EXPECT_TRUE(AdsHelper::IsTouchActive()) << "a destroyed event system reads as taking touches";

    // An advert must still open, end and call back when there is nothing left to lock.
    AdsHelper::ShowInterstitial(Stage, CountClosed());
    StepSeconds(AdvertCard::Countdown + 1);
    EXPECT_EQ(closed, 1);
}
