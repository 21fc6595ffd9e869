/*
 * Checks the analytics log from the calls that fill it down to the bytes on disk. The static
 * VexoKitAnalyticsHelper methods and the sdk's own banner and rate prompt calls end up in one file
 * under the test's folder, one JSON object to a line, and the tests read that file back. The size
 * limit is tried on AnalyticsLog directly, with a limit small enough to be reached in a few lines.
 */
#include "Platform/Publisher/AnalyticsLog.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/VexoKitAnalyticsHelper.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/System/TempFolder.h"
#include "Support/TestWorld.h"
#include "Support/TextLines.h"

using testing::ElementsAre;
using testing::Le;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::string text = ReadText(file);
    size_t next = 0;
    // FinishedLines sets next to the offset behind the last finished line. Anything short of the
    // text's size means that a report was written without its line end.
    std::vector<std::string> lines = FinishedLines(text, 0, &next);
    EXPECT_EQ(next, text.size()) << "the last line is not finished";
    return lines;
}

} // namespace

class AnalyticsTest : public TestWorld {
protected:
    std::filesystem::path File() const { return folder / AnalyticsLog::FileName; }

    TempFolder folder;
    // Initialised from folder, so it must stay declared after it. Installing is enough for the
    // static helpers to reach the log: no test here calls Initialise.
    PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());
};

TEST_F(AnalyticsTest, EachReportIsALineWithItsArgumentsInCallOrder) {
    VexoKitAnalyticsHelper::TrackApplicationLoaded();
    VexoKitAnalyticsHelper::TrackLevelStarted("Level 5", 5);
    VexoKitAnalyticsHelper::TrackChunkStarted("level5_cakes", 1);
    VexoKitAnalyticsHelper::TrackChunkCompleted();
    VexoKitAnalyticsHelper::TrackLevelCompleted("Level 5", 5, 0);
    VexoKitAnalyticsHelper::TrackExtraLevelFailed("vip_1", 0);
    VexoKitAnalyticsHelper::TrackSoftIncome(300, 100, "result");
    VexoKitAnalyticsHelper::TrackSoftOutcome(30, 100, "shop");
    VexoKitAnalyticsHelper::TrackItem("hat", "items", 1, 2);
    VexoKitAnalyticsHelper::TrackCustomEvent("tickets_income", 1, 2, "result");
    VexoKitAnalyticsHelper::TrackCustomEvent("wrong_order", 3, 2);
    VexoKitAnalyticsHelper::TrackCustomEvent("astc_support", 1, "ASTC_4x4, ASTC_8x8");
    VexoKitAnalyticsHelper::TrackRewardedOffer("ad_rewarded_mini_shop", "", true);
    sdk.ShowBanner();
    sdk.HideBanner();
    sdk.ShowRatePrompt();

    EXPECT_THAT(
        Lines(File()),
        ElementsAre(
            R"({"event": "application_loaded", "args": []})", R"({"event": "level_started", "args": ["Level 5", 5]})",
            R"({"event": "chunk_started", "args": ["level5_cakes", 1]})", R"({"event": "chunk_completed", "args": []})",
            R"({"event": "level_completed", "args": ["Level 5", 5, 0]})",
            R"({"event": "extra_level_failed", "args": ["vip_1", 0]})",
            R"({"event": "soft_income", "args": [300, 100, "result"]})",
            R"({"event": "soft_outcome", "args": [30, 100, "shop"]})",
            R"({"event": "item", "args": ["hat", "items", 1, 2]})",
            R"({"event": "tickets_income", "args": [1, 2, "result"]})", R"({"event": "wrong_order", "args": [3, 2]})",
            R"({"event": "astc_support", "args": [1, "ASTC_4x4, ASTC_8x8"]})",
            R"({"event": "rewarded_offer", "args": ["ad_rewarded_mini_shop", "", true]})",
            R"({"event": "banner", "args": [true]})", R"({"event": "banner", "args": [false]})",
            R"({"event": "rate_prompt", "args": []})"));
}

TEST_F(AnalyticsTest, AnyTextGivesALineOfValidJson) {
    // Mixes characters that JSON must escape, a valid two-byte é and three bytes that are not
    // valid UTF-8. Each of those three, ff, c0 and af, comes back as its own replacement
    // character, ef bf bd.
    const std::string name = "say \"hi\"\\\n\t\x01 caf\xc3\xa9 \xff\xc0\xaf end";

    VexoKitAnalyticsHelper::TrackItem(name, "", 1, 1);
    VexoKitAnalyticsHelper::TrackCustomEvent("odd\"name", 1, 2);

    std::vector<std::string> lines = Lines(File());
    ASSERT_EQ(lines.size(), 2u);
    nlohmann::json item = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(item["args"][0], "say \"hi\"\\\n\t\x01 caf\xc3\xa9 \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd end");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "odd\"name");
}

TEST_F(AnalyticsTest, TheFileStaysWithinItsLimitAndWarnsOnce) {
    constexpr std::uintmax_t Limit = 400;
    {
        AnalyticsLog small(folder.Path(), Limit);
        // A line takes 53 or 54 bytes with its line end, so 40 of them make about 2150 and the 400
        // byte limit is passed several times. Both the current and the older file must keep within
        // it, and the newest line must survive.
        for (int i = 0; i < 40; ++i)
            small.Write("soft_income", {i, 100, "result"});
        EXPECT_THAT(std::filesystem::file_size(File()), Le(Limit));
        EXPECT_THAT(std::filesystem::file_size(folder / AnalyticsLog::OlderFileName), Le(Limit));
        EXPECT_EQ(Lines(File()).back(), R"({"event": "soft_income", "args": [39, 100, "result"]})");
    }
    AnalyticsLog reopened(folder.Path(), Limit);
    // Ten of these lines are only about 380 bytes. The limit is reached just because the size left
    // by the first log is counted, which gives the second of the two expected warnings.
    for (int i = 0; i < 10; ++i)
        reopened.Write("chunk_failed");
    EXPECT_THAT(std::filesystem::file_size(File()), Le(Limit)) << "a file left by the last run counts too";
    EXPECT_EQ(log.Count(LogLevel::Warning, "reached 400 bytes"), 2) << "one warning per run";
}
