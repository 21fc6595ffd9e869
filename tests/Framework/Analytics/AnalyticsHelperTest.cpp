/*
 * These tests drive the static analytics helper and compare the event lines it writes to a log
 * file in a temporary folder. The fixture installs the SDK over that folder and gives the helper a
 * progress object whose numbers a test can set. The helper remembers the open level and stage from
 * one call to the next, so the order of the Track calls in a test decides what is reported.
 * Reading the log moves a position forward, so an expectation covers only what was written since
 * the previous read.
 */
#include "Framework/Analytics/AnalyticsHelper.h"

#include "Engine/System/TempFolder.h"
#include "Platform/Publisher/AnalyticsLog.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"
#include "Support/TextLines.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The player's progress as the game's saved state would give it.
class FixedProgress : public IAnalyticsProgress {
public:
    int CompletedCommonLevels() const override { return completedLevels; }
    int PurchasedObjectsTotalCount() const override { return ownedObjects; }

    int completedLevels = 0;
    int ownedObjects = 0;
};

// Expected lines go through the same formatter as the written ones, so a test checks event names,
// arguments and order, not how the text is laid out.
std::string Line(std::string_view event, std::initializer_list<AnalyticsArg> args = {}) {
    return AnalyticsLog::Line(event, args);
}

} // namespace

class AnalyticsHelperTest : public TestWorld {
protected:
    // The helper works on this same object, so a test may change the numbers after set-up and the
    // next event sees them.
    void SetUp() override { AnalyticsHelper::SetProgress(progress); }

    /// Every line written so far; each call returns only the lines since the last one.
    std::vector<std::string> NewLines() {
        // The position goes in as the place to start and comes back moved past what was returned.
        // A call therefore uses up its lines, and a second check of the same events would find
        // none.
        return FinishedLines(ReadText(folder / AnalyticsLog::FileName), read, &read);
    }

    // Must stay above the SDK, whose initializer already needs the folder's path.
    TempFolder folder;
    PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());
    std::shared_ptr<FixedProgress> progress = std::make_shared<FixedProgress>();
    size_t read = 0;
};

TEST_F(AnalyticsHelperTest, ALevelReportsItsNumberedStagesAndClosesThemWhenItEnds) {
    progress->completedLevels = 4;

    // The number -1 leaves the helper to work it out from progress: 4 completed levels + 1 = 5. A
    // number such as the 7 below is reported as given.
    AnalyticsHelper::TrackLevelStarted("Burgers", -1, false);
    AnalyticsHelper::TrackLevelStageStarted("burgers_A");
    AnalyticsHelper::TrackLevelStageCompleted(false);
    // Left open on purpose: completing the level must first write the second chunk_completed and
    // only then level_completed.
    AnalyticsHelper::TrackLevelStageStarted("burgers_B");
    AnalyticsHelper::TrackLevelCompleted();

    EXPECT_THAT(NewLines(), ElementsAre(Line("level_started", {"Burgers", 5}), Line("chunk_started", {"burgers_A", 1}),
                                        Line("chunk_completed"), Line("chunk_started", {"burgers_B", 2}),
                                        Line("chunk_completed"), Line("level_completed", {"Burgers", 5, 0})));

    AnalyticsHelper::TrackLevelStageStarted("after the end");
    AnalyticsHelper::TrackLevelStageCompleted(true);
    AnalyticsHelper::TrackLevelCompleted();
    EXPECT_THAT(NewLines(), IsEmpty()) << "no level or stage is open any more";
    // The name of the last level outlives its end, and it shows the -1 that was passed in, not the
    // 5 that was reported.
    EXPECT_EQ(AnalyticsHelper::LevelString(), "[-1: Burgers]");

    // A new level starts the stage count again, so its first stage is 1 and not 3.
    AnalyticsHelper::TrackLevelStarted("Donuts", 7, false);
    AnalyticsHelper::TrackLevelStageStarted("donuts");
    EXPECT_THAT(NewLines(), ElementsAre(Line("level_started", {"Donuts", 7}), Line("chunk_started", {"donuts", 1})));
}

TEST_F(AnalyticsHelperTest, AVipLevelReportsItsStagesAsCustomEventsAndItselfAsAnExtraLevel) {
    AnalyticsHelper::TrackLevelStarted("vip_sushi", 3, true);
    EXPECT_EQ(AnalyticsHelper::LevelString(), "[3: vip_sushi (VIP)]");
    AnalyticsHelper::TrackLevelStageStarted("sushi_1");
    AnalyticsHelper::TrackLevelStageCompleted(false);
    AnalyticsHelper::TrackLevelStageStarted("sushi_2");
    // A wrong order carries the level's number, 3, and the number of the open stage, 2. The
    // closing event of a VIP stage repeats its number and name, while chunk_completed has no
    // arguments.
    AnalyticsHelper::TrackWrongOrder();
    AnalyticsHelper::TrackLevelCompleted();

    EXPECT_THAT(NewLines(),
                ElementsAre(Line("extra_level_started", {"vip_sushi"}), Line("extra_chunk_started", {1, 0, "sushi_1"}),
                            Line("extra_chunk_completed", {1, 0, "sushi_1"}),
                            Line("extra_chunk_started", {2, 0, "sushi_2"}), Line("wrong_order", {3, 2}),
                            Line("extra_chunk_completed", {2, 0, "sushi_2"}),
                            Line("extra_level_completed", {"vip_sushi", 0})));

    AnalyticsHelper::TrackLevelStarted("Drinks", 4, false);
    AnalyticsHelper::TrackLevelFailed();
    EXPECT_THAT(NewLines(), ElementsAre(Line("level_started", {"Drinks", 4}), Line("level_failed", {"Drinks", 4, 0})))
        << "the VIP mark ends with its level, and a failure without an open stage reports no stage";
}

TEST_F(AnalyticsHelperTest, AFailedStageStartsTheNumbersAgainAndAFailedLevelFailsItsOpenStage) {
    AnalyticsHelper::TrackLevelStarted("Ice cream", 2, false);
    AnalyticsHelper::TrackLevelStageStarted("cone");
    // After a failure the next stage is number 1 again. After a completion it would have been 2,
    // as in the first test.
    AnalyticsHelper::TrackLevelStageFailed();
    AnalyticsHelper::TrackLevelStageStarted("cone");
    AnalyticsHelper::TrackLevelFailed();

    EXPECT_THAT(NewLines(), ElementsAre(Line("level_started", {"Ice cream", 2}), Line("chunk_started", {"cone", 1}),
                                        Line("chunk_failed"), Line("chunk_started", {"cone", 1}), Line("chunk_failed"),
                                        Line("level_failed", {"Ice cream", 2, 0})));
}

TEST_F(AnalyticsHelperTest, StagesOutsideALevelOrWithoutANameReportNothing) {
    AnalyticsHelper::TrackLevelStageStarted("too early");
    AnalyticsHelper::TrackLevelStarted("Juice", 1, false);
    // The expectation is set before the call that logs the message. A level is open here, so the
    // empty name alone is what stops the stage, and the completion after it finds nothing to
    // close.
    log.Expect("Trying to log level chunk start without NAME!");
    AnalyticsHelper::TrackLevelStageStarted("");
    AnalyticsHelper::TrackLevelStageCompleted(true);

    EXPECT_THAT(NewLines(), ElementsAre(Line("level_started", {"Juice", 1})));
}

TEST_F(AnalyticsHelperTest, CurrencyChangesReportTheAmountAndTheBalanceBeforeTheChange) {
    struct Case {
        int currency;
        int value;
        int delta;
        std::string placement;
        std::vector<std::string> lines;
    };
    // The value is the balance after the change, so the balance before it is value - delta: 70 -
    // (-30) = 100 and 400 - 300 = 100. The amount is written without its sign, which shows in the
    // choice of income or outcome. A zero change, an empty placement and the currency 2 write
    // nothing.
    const Case cases[] = {
        {0, 70, -30, "shop", {Line("soft_outcome", {30, 100, "shop"})}},
        {0, 400, 300, "result", {Line("soft_income", {300, 100, "result"})}},
        {1, 3, 1, "vip", {Line("tickets_income", {1, 2, "vip"})}},
        {1, 0, -2, "vip", {Line("tickets_outcome", {2, 2, "vip"})}},
        {0, 100, 0, "shop", {}},
        {1, 5, 2, "", {}},
        {2, 10, 5, "shop", {}},
    };
    // Subscribed as start-up subscribes it to the saved balances' change event.
    Event<int, int, int, const std::string&> currencyChanged;
    currencyChanged.Add(&AnalyticsHelper::TrackCurrencyChange);
    for (const Case& row : cases) {
        currencyChanged.Raise(row.currency, row.value, row.delta, row.placement);
        EXPECT_EQ(NewLines(), row.lines) << row.currency << " " << row.value << " " << row.delta << " "
                                         << row.placement;
    }
}

TEST_F(AnalyticsHelperTest, ABoughtMapObjectIsNamedByItsPlacementAndCountsTheOwnedObjects) {
    progress->ownedObjects = 6;

    // The placement is put before the name with an underscore; an empty placement leaves the name
    // bare, without the underscore.
    AnalyticsHelper::TrackMetaObject("8d0c2f7e-skin", "meta");
    AnalyticsHelper::TrackMetaObject("bench", "");

    EXPECT_THAT(NewLines(),
                ElementsAre(Line("item", {"meta_8d0c2f7e-skin", "", 6, 2}), Line("item", {"bench", "", 6, 2})));
}

TEST_F(AnalyticsHelperTest, TextureSupportNamesTheAstcBlockSizesTheDeviceDecodes) {
    struct Case {
        std::set<int> decoded;
        std::string line;
    };
    // The sizes are listed in ascending order, and the leading number is 1 if at least one size is
    // decoded and 0 if none is.
    const Case cases[] = {
        {{4, 8}, Line("astc_support", {1, "ASTC_4x4, ASTC_8x8"})},
        {{4, 5, 6, 8, 10, 12},
         Line("astc_support", {1, "ASTC_4x4, ASTC_5x5, ASTC_6x6, ASTC_8x8, ASTC_10x10, ASTC_12x12"})},
        {{}, Line("astc_support", {0, ""})},
    };
    for (const Case& row : cases) {
        // The probe refers to a row of the table, which lives until the test ends; the null probe
        // below replaces the last one before that.
        AnalyticsHelper::SetAstcSupport([&row](int blockSize) { return row.decoded.contains(blockSize); });
        AnalyticsHelper::TrackTextureFormatSupport();
        EXPECT_THAT(NewLines(), ElementsAre(row.line));
    }

    AnalyticsHelper::SetAstcSupport(nullptr);
    AnalyticsHelper::TrackTextureFormatSupport();
    EXPECT_THAT(NewLines(), IsEmpty()) << "an unknown answer is not reported as no support";
}
