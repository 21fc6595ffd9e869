/*
 * Checks how an AdvertCard turns elapsed time into a single callback, and how PublisherSdk shows,
 * refuses and ends such cards. The card test calls Tick and Close by hand; the AdvertTest cases
 * mostly install the sdk in a test world and let frames drive the countdown. Results gathers the
 * outcomes, true for a full two seconds and false for an early close or a refusal, and the tests
 * compare its whole list.
 */
#include "Platform/Publisher/AdvertCard.h"
#include "Platform/Publisher/AnalyticsLog.h"
#include "Platform/Publisher/PublisherSdk.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/TestWorld.h"
#include "Support/TextLines.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace {

constexpr const char* Placement = "ad_rewarded_result_xmoney";

/// Writes down every callback, so that a second one shows.
struct Results {
    // The callback keeps a pointer to this object, so a Results must stay in place and outlive
    // whatever may still call it.
    Callback<bool> Watch(const Object& owner) {
        return Callback<bool>(&owner, [this](bool watched) { calls.push_back(watched); });
    }
    Callback<bool> WatchFree() {
        return Callback<bool>::Free([this](bool watched) { calls.push_back(watched); });
    }
    std::vector<bool> calls;
};

} // namespace

class AdvertCardTest : public StrictLogTest {};

TEST_F(AdvertCardTest, TheCountdownEarnsAndAnEarlyCloseDoesNotAndEitherCallsBackOnce) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> ticks;
        bool closeAfterTicks;
        float secondsLeftBeforeClose;
        std::vector<bool> calls;
    };
    // A card starts with two seconds. The ticks 0.5 + 0.5 + 0.5 + 0.49 make 1.99, which leaves
    // 0.01 and earns nothing, while one tick of 5 leaves 0, not -3. Infinity must not pass for a
    // finished countdown.
    const Case cases[] = {
        {"closed at once", {}, true, 2.0f, {false}},
        {"closed a moment early", {0.5f, 0.5f, 0.5f, 0.49f}, true, 0.01f, {false}},
        {"watched to the end", {1.0f, 1.0f}, true, 0.0f, {true}},
        {"one long frame", {5.0f}, false, 0.0f, {true}},
        {"odd steps count as nothing", {nan, -1.0f, 0.0f, std::numeric_limits<float>::infinity()}, true, 2.0f, {false}},
    };
    for (const Case& row : cases) {
        Results results;
        AdvertCard card(AdvertKind::Rewarded, Placement, results.WatchFree());
        for (float tick : row.ticks)
            card.Tick(tick);
        EXPECT_THAT(card.SecondsLeft(), FloatNear(row.secondsLeftBeforeClose, 1e-5f)) << row.name;
        if (row.closeAfterTicks)
            card.Close();
        // However the card ended, a further Close and a long Tick must not add a second entry.
        card.Close();
        card.Tick(10.0f);
        EXPECT_EQ(results.calls, row.calls) << row.name;
        EXPECT_FALSE(card.IsShown()) << row.name;
        EXPECT_FALSE(card.CanClose()) << row.name;
    }
}

class AdvertTest : public TestWorld {
protected:
    // Call this before using sdk, which is null until then. The settings file has to exist before
    // Install, and adverts are refused until Initialise has run.
    void Start(std::string_view publisherJson = "{}") {
        WriteText(folder / PublisherSettings::FileName, publisherJson);
        sdk = &PublisherSdk::Install(world, folder.Path());
        sdk->Initialise({});
    }
    std::vector<std::string> AdvertLines() { return FinishedLines(ReadText(folder / AnalyticsLog::FileName)); }

    TempFolder folder;
    PublisherSdk* sdk = nullptr;
    Object owner;
    Results results;
};

TEST_F(AdvertTest, ARewardedCardCountsDownInRealTimeWhileTheGameIsStopped) {
    Start();
    // With game time stopped, 60 steps of 1/60 second must still take the card from 2 seconds to
    // 1.
    world.SetTimeScale(0);

    sdk->ShowRewarded(Placement, results.Watch(owner));
    AdvertCard* card = sdk->CurrentAdvert();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Placement(), Placement);
    EXPECT_FALSE(sdk->IsRewardedReady(Placement)) << "adverts never overlap";
    Step(60);
    EXPECT_THAT(card->SecondsLeft(), FloatNear(1.0f, 1e-3f));
    EXPECT_THAT(results.calls, IsEmpty());
    Step(60);

    EXPECT_THAT(results.calls, ElementsAre(true));
    EXPECT_EQ(sdk->CurrentAdvert(), nullptr);
    EXPECT_TRUE(sdk->IsRewardedReady(Placement));
    EXPECT_THAT(AdvertLines(), ElementsAre(R"({"event": "rewarded", "args": ["ad_rewarded_result_xmoney"]})"));
}

TEST_F(AdvertTest, ClosingEarlyEarnsNothingAndTheCallbackRunsOnce) {
    Start();
    sdk->ShowRewarded(Placement, results.Watch(owner));
    // 90 steps are 1.5 of the 2 seconds; the 120 after the close would finish a countdown that
    // kept running.
    Step(90);

    sdk->CurrentAdvert()->Close();
    Step(120);

    EXPECT_THAT(results.calls, ElementsAre(false));
}

TEST_F(AdvertTest, AnAdvertThatCannotShowCallsBackAtOnce) {
    struct Case {
        const char* name;
        const char* publisherJson;
        bool initialise;
        const char* placement;
    };
    const Case cases[] = {
        {"rewarded adverts switched off", R"({"rewarded": false})", true, Placement},
        {"before the services start", "{}", false, Placement},
        {"no placement", "{}", true, ""},
    };
    for (const Case& row : cases) {
        TempFolder caseFolder;
        WriteText(caseFolder / PublisherSettings::FileName, row.publisherJson);
        PublisherSdk local(caseFolder.Path());
        if (row.initialise)
            local.Initialise({});
        Results rowResults;
        int closed = 0;

        // No frame is stepped here, so both callbacks must run inside the Show calls. A refused
        // interstitial still reports its closing, so a game that waits for it can go on.
        local.ShowRewarded(row.placement, rowResults.Watch(owner));
        local.ShowInterstitial(row.placement, Callback<>(&owner, [&] { ++closed; }));

        EXPECT_THAT(rowResults.calls, ElementsAre(false)) << row.name;
        EXPECT_EQ(closed, 1) << row.name;
        EXPECT_EQ(local.CurrentAdvert(), nullptr) << row.name;
    }
}

TEST_F(AdvertTest, InterstitialsAreOffUnlessThePublisherFileAllowsThem) {
    Start(R"({"interstitials": true})");
    int closed = 0;
    sdk->ShowInterstitial("ad_interstitial_level", Callback<>(&owner, [&] { ++closed; }));
    ASSERT_NE(sdk->CurrentAdvert(), nullptr);
    EXPECT_EQ(sdk->CurrentAdvert()->Kind(), AdvertKind::Interstitial);

    sdk->ShowRewarded(Placement, results.Watch(owner));
    EXPECT_THAT(results.calls, ElementsAre(false)) << "a second advert while one is on screen";
    StepSeconds(2.1);

    EXPECT_EQ(closed, 1);
    EXPECT_THAT(results.calls, ElementsAre(false));
}

TEST_F(AdvertTest, AGoneOwnerIsSkippedAndTheNextAdvertCanShow) {
    Start();
    auto leaving = std::make_unique<Object>();
    sdk->ShowRewarded(Placement, results.Watch(*leaving));
    // Losing the owner costs only the callback: the card still runs out and makes room for the
    // next.
    leaving.reset();
    StepSeconds(2.1);

    EXPECT_THAT(results.calls, IsEmpty());
    EXPECT_TRUE(sdk->IsRewardedReady(Placement));
}

TEST_F(AdvertTest, TheNextAdvertCanBeAskedForFromTheLastOnesCallback) {
    Start();
    Results second;
    // The first card must be out of the way before its callback runs, or the nested ShowRewarded
    // would be refused as an overlap and second would hold false.
    sdk->ShowRewarded(Placement, Callback<bool>(&owner, [&](bool watched) {
                          results.calls.push_back(watched);
                          sdk->ShowRewarded(Placement, second.Watch(owner));
                      }));

    sdk->CurrentAdvert()->Close();
    ASSERT_NE(sdk->CurrentAdvert(), nullptr);
    StepSeconds(2.1);

    EXPECT_THAT(results.calls, ElementsAre(false));
    EXPECT_THAT(second.calls, ElementsAre(true));
}

class AdvertAtTheWorldsEndTest : public StrictLogTest {};

TEST_F(AdvertAtTheWorldsEndTest, ACardStillShownCallsBackOnceWhenTheWorldEnds) {
    TempFolder folder;
    // Declared outside the block to outlive the World, whose Quit writes into it through a
    // callback without an owner.
    Results results;
    {
        World world;
        PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());
        sdk.Initialise({});
        sdk.ShowRewarded(Placement, results.WatchFree());
        world.RunFrame(0.5);
        world.Quit();
        EXPECT_THAT(results.calls, ElementsAre(false));
    }
    EXPECT_THAT(results.calls, ElementsAre(false));
}
