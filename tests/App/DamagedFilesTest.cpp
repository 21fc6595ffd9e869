/*
 * Starts the whole game on a table of damaged player files and checks that it loads, plays on and
 * leaves a readable save. The texts of a row go into a fresh player folder, the game runs frame by
 * frame until its analytics report that loading is done, and then the level, the coins and one
 * text are compared with the row. Once the game is destroyed, the save is read back and the logged
 * errors are matched with the expected ones in both directions. Finally the folder around the
 * player's folder is searched for stray entries.
 */
#include "App/Game.h"

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/StrictLogTest.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// At 1/60 s a frame this is 20 seconds of game time. The bound turns a game that never finishes
// loading into a failed assertion instead of an endless loop.
constexpr int MostLoadingFrames = 1200;
constexpr int FramesAfterLoading = 120;

// The rows cut this text short or replace it. The level 7 in it is what the intact row expects
// back.
constexpr std::string_view IntactRecord =
    R"({"IsFirstLoad":false,"CurrentLevel":7,"CompletedCommonLevels":7,"DataVersion":2})";

// Deep(2) gives "[[]]". The brackets balance, so the text is well-formed JSON and its depth is the
// one thing wrong with it.
std::string Deep(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

/// A save of a player on level 7 with 750 coins, with `record` in place of the game's own record when given.
std::string StoredSave(std::optional<std::string> record = std::nullopt,
                       std::string currencies = R"({"_currencies":[750]})") {
    // The two records are stored as strings that hold JSON, not as nested objects, and dump()
    // escapes their quotes. A broken record therefore still sits in a well-formed file, which lets
    // a row damage one record and leave the other intact.
    nlohmann::json stored = nlohmann::json::object();
    stored["ZorvSaveData"] = currencies;
    stored["GameSaveData"] = record.value_or(std::string(IntactRecord));
    return stored.dump();
}

// The defaults describe a start from nothing, so a row whose whole save is unreadable needs no
// more than {0}: level 0, the starting money, English text and no record kept aside.
struct Outcome {
    int level = 0;
    std::optional<int> coins; ///< the settings' starting money when absent: an unreadable save starts afresh
    std::string burger = "Burgers";
    std::optional<std::string> kept; ///< the unreadable game record, kept aside in the save
};

/// A game record that cannot be read: the game starts afresh but keeps the intact coins, and the record's text.
Outcome UnreadableRecord(std::string record) {
    return {0, 750, "Burgers", std::move(record)};
}

// An empty optional means that the file is not written at all. An empty error list is a demand
// too: such a row must log no error.
struct Case {
    const char* name;
    std::optional<std::string> save, remote, publisher; ///< the texts of the three files, when there is one
    std::vector<std::string> errors; ///< one part of the text of each error the damage must log, in any order
    Outcome outcome;
};

} // namespace

class DamagedFilesTest : public StrictLogTest {};

// The game reads the player's save, the remote configuration and the publisher's file from the player's folder.
// However they are damaged, it starts, loads, plays on with what it could read or the defaults, and never reads or
// writes outside the folder.
TEST_F(DamagedFilesTest, TheGameStartsAndPlaysOnWithWhatItCouldReadOrTheDefaults) {
    // Each start damages the save one way; some damage the remote configuration or the publisher's file as well.
    const std::vector<Case> cases = {
        {"intact save", StoredSave(), {}, {}, {}, {7, 750}},
        {"save cut short; remote configuration cut short",
         StoredSave().substr(0, 40),
         R"({"_startingMoney": 5, "_bannerEn)",
         {},
         {"are unreadable", "is not valid JSON"},
         {0}},
        {"save with a number beyond a double; remote configuration that is not an object",
         R"({"GameSaveData": 1e999})",
         "[1, 2]",
         {},
         {"are unreadable", "should hold an object"},
         {0}},
        {"save holding a deep list; remote configuration nested deep",
         R"({"ZorvSaveData": "{\"_currencies\":[750]}", "GameSaveData": )" + Deep(100000) + "}",
         R"({"_ordersCategoriesUnlockSequence":)" + Deep(100000) + "}",
         {},
         {"holds a list", "nested deeper"},
         {0}},
        {"record cut short; remote value of the wrong kind",
         StoredSave(std::string(IntactRecord.substr(0, 30))),
         R"({"_startingMoney": [5]})",
         {},
         {"is not JSON", "Failed to apply remote config", "_startingMoney: expected a whole number"},
         UnreadableRecord(std::string(IntactRecord.substr(0, 30)))},
        {"record of the wrong kind; remote value too large",
         StoredSave("[7]"),
         R"({"_startingMoney": 1e300})",
         {},
         {"not a readable record", "Failed to apply remote config", "_startingMoney: expected a whole number"},
         UnreadableRecord("[7]")},
        {"record member of the wrong kind; publisher's file cut short",
         StoredSave(R"({"IsFirstLoad":false,"CurrentLevel":"seven","DataVersion":2})"),
         {},
         R"({"language": "d)",
         {"CurrentLevel: expected a whole number", "is not valid JSON"},
         UnreadableRecord(R"({"IsFirstLoad":false,"CurrentLevel":"seven","DataVersion":2})")},
        {"record with a huge number; publisher's file naming a language by a path",
         StoredSave(R"({"IsFirstLoad":false,"CurrentLevel":1e300})"),
         {},
         R"({"language": "../../../../etc/passwd"})",
         {"CurrentLevel: expected a whole number", "\"language\" should be"},
         UnreadableRecord(R"({"IsFirstLoad":false,"CurrentLevel":1e300})")},
        {"record with an integer beyond 64 bits; publisher's file of the wrong kinds",
         StoredSave(R"({"IsFirstLoad":false,"CurrentLevel":123456789012345678901234567890})"),
         {},
         R"({"interstitials": "yes", "language": 7})",
         {"CurrentLevel: expected a whole number", "\"interstitials\" should be", "\"language\" should be"},
         UnreadableRecord(R"({"IsFirstLoad":false,"CurrentLevel":123456789012345678901234567890})")},
        {"record nested deep",
         StoredSave(R"({"_metaGameData":)" + Deep(100000) + "}"),
         {},
         {},
         {"nested deeper"},
         UnreadableRecord(R"({"_metaGameData":)" + Deep(100000) + "}")},
        {"record naming goods by paths",
         StoredSave(R"({"IsFirstLoad":false,"CurrentLevel":7,"DataVersion":2,)"
                    R"("ItemsAvailability":{"../../../etc/passwd":1,"/tmp/x":2}})"),
         {},
         {},
         {},
         {7, 750}},
        {"counters at the top of 32 bits; remote counts beyond what the game can lay out",
         StoredSave(R"({"IsFirstLoad":false,"CurrentLevel":2147483647,"CompletedCommonLevels":2147483647,)"
                    R"("DataVersion":2})"),
         R"({"_boxPairsItems": 2000000000, "_mainTargetsInComplex": {"x": 2, "y": 2147483647}})",
         {},
         {"_boxPairsItems of", "_mainTargetsInComplex of"},
         {1'000'000'000, 750}},
        {"currencies of the wrong kind",
         StoredSave(std::nullopt, R"({"_currencies":["lots",1e300]})"),
         {},
         {},
         {"_currencies[0]: expected a whole number"},
         {7, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The player's folder lies one level below the temporary one, so that a file made beside
        // it through a relative path lands where the last check of the row looks.
        TempFolder outer;
        std::filesystem::path folder = outer / "player";
        std::filesystem::create_directory(folder);
        // The pairs refer to the row's texts instead of copying them, since some hold 200,000
        // brackets. The row outlives the array.
        const std::pair<std::string_view, const std::optional<std::string>&> files[] = {
            {StoredSettings::FileName, row.save},
            {PublisherSdk::RemoteConfigFileName, row.remote},
            {PublisherSettings::FileName, row.publisher},
        };
        for (const auto& [name, text] : files)
            if (text)
                WriteText(folder / name, *text);
        // Announced before the game is built, so no error of this row can come ahead of its
        // announcement.
        for (const std::string& error : row.errors)
            log.Expect(error);
        // Each row has its own capture, made before the game and outliving it. Errors from
        // start-up to shutdown count for this row, and those of earlier rows do not.
        LogCapture rowLog;

        {
            // The enclosing block ends the game's life before the save is read back below. The
            // fixed seed gives each row the same random start.
            Game game(GameOptions{.dataDir = folder, .seed = 1});
            bool loaded = false;
            // The event has to come while frames run, because the observer can be set once the
            // game exists. Later events leave the flag true.
            PublisherSdk::Current().Analytics().SetObserver([&loaded](std::string_view event, std::string_view) {
                loaded = loaded || event == "application_loaded";
            });
            for (int frame = 0; frame < MostLoadingFrames && !loaded; ++frame)
                game.RunFrame(1.0 / 60.0);
            ASSERT_TRUE(loaded) << "the game did not load";
            // Two more seconds of play bring out damage that shows after loading, when the game
            // uses what it has read.
            for (int frame = 0; frame < FramesAfterLoading; ++frame)
                game.RunFrame(1.0 / 60.0);
            EXPECT_FALSE(game.WantsToQuit());

            // A record is not taken at its word in each case: the row that stores level 2147483647
            // expects 1'000'000'000 here.
            EXPECT_EQ(GameSaveData::Instance().CurrentLevel(), row.outcome.level);
            // Absent coins are compared with the settings of the running game, so the test holds
            // when the starting money is retuned. Currencies of the wrong kind are another case:
            // that row expects 0, not the starting money.
            EXPECT_EQ(ZorvSaveData::Instance().GetCurrency(0),
                      row.outcome.coins.value_or(GameSettings::RequireInstance().StartingMoney()));
            // The expected text is the English one in each row, also where the publisher's file
            // gives a path or a number as its language.
            EXPECT_EQ(PublisherSdk::Current().Text("burger"), row.outcome.burger);
            // The observer refers to `loaded`, which is declared after the game and so is
            // destroyed before it. Taking the observer off keeps events sent during shutdown from
            // reaching a dead variable.
            PublisherSdk::Current().Analytics().SetObserver(nullptr);
        }

        std::string stored = ReadText(folder / StoredSettings::FileName);
        // With exceptions off, an unreadable text gives a discarded value, which is not an object,
        // so the assertion below reports it. The message is cut to 200 characters because a save
        // may hold a very deep record.
        nlohmann::json save = nlohmann::json::parse(stored, nullptr, false);
        ASSERT_TRUE(save.is_object()) << stored.substr(0, 200);
        if (row.outcome.kept) {
            // A missing key reads as an empty text and so fails the comparison. The record must
            // come back character for character, for example the 30 characters left of the one cut
            // short.
            EXPECT_EQ(save.value("GameSaveData.unreadable", ""), *row.outcome.kept)
                << "the unreadable record is kept aside";
            EXPECT_EQ(save.value("ZorvSaveData", ""), R"({"_currencies":[750]})") << "the intact coins stay";
        } else {
            // Nothing is kept aside when the record was readable, nor when the file around it was
            // not, since then no single record could be told apart.
            EXPECT_FALSE(save.contains("GameSaveData.unreadable"));
        }

        std::vector<std::string> errors = Texts(rowLog.Errors());
        // First direction: each logged error has to contain one of the row's parts, so an
        // unrelated error fails the row.
        for (const std::string& text : errors)
            EXPECT_TRUE(std::any_of(row.errors.begin(), row.errors.end(),
                                    [&text](const std::string& part) { return text.find(part) != text.npos; }))
                << "an error that does not come from the damage: " << text;
        // Other direction: each part has to turn up in some error. One error may answer for
        // several parts, such as the failed remote configuration and the name of its bad field.
        for (const std::string& part : row.errors)
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                    [&part](const std::string& text) { return text.find(part) != text.npos; }))
                << "no error says " << part;
        // The empty braces make the end iterator. The listing does not go into subfolders, so the
        // player's folder is the single entry expected.
        std::vector<std::filesystem::directory_entry> beside(std::filesystem::directory_iterator(outer.Path()), {});
        EXPECT_THAT(beside, ElementsAre(testing::Property(&std::filesystem::directory_entry::path, folder)))
            << "nothing is made beside the player's folder";
        // Stops at the first row that failed, so that its messages are not buried under those of
        // later rows.
        ASSERT_FALSE(HasFailure());
    }
}
