/*
 * Checks how command-line arguments become PlaytestOptions, and how those become the JSON object
 * of remote values. Parsing hands back the options together with an error text, which is empty on
 * success. RemoteOverrides then joins the values that arrange the chosen kind with the pairs given
 * by --set.
 */
#include "playtest/PlaytestOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

ParsedPlaytestOptions Parse(std::vector<std::string_view> args) {
    return ParsePlaytestOptions(args);
}

} // namespace

TEST(PlaytestOptionsTest, ReadsEveryOptionInBothSpellings) {
    // Mixes "--name value" with "--name=value". In --set=_startingMoney=5 the first equals sign
    // ends the option's name and the second parts key from value.
    ParsedPlaytestOptions parsed =
        Parse({"--data-dir", "d", "--seed=7", "--visits", "10", "--kind=Sweets", "--player", "clumsy", "--set",
               "_inputType=\"Drag\"", "--set=_startingMoney=5", "--seconds", "2.5", "--shots", "s", "--report=r.json"});
    ASSERT_EQ(parsed.error, "");
    const PlaytestOptions& options = parsed.options;
    EXPECT_EQ(options.dataDir, std::filesystem::path("d"));
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.visits, 10);
    EXPECT_EQ(options.kind, "Sweets");
    EXPECT_EQ(options.player, PlayerKind::Clumsy);
    ASSERT_EQ(options.sets.size(), 2u);
    EXPECT_EQ(options.sets[0].first, "_inputType");
    // The value keeps its quotes because it is held as JSON text, and so it goes into the
    // overrides as it stands.
    EXPECT_EQ(options.sets[0].second, "\"Drag\"");
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.shotsDir, std::filesystem::path("s"));
    EXPECT_EQ(options.reportFile, std::filesystem::path("r.json"));
    EXPECT_EQ(RemoteOverrides(options), R"({"_ordersCategoriesUnlockSequence":[{"Category":"Sweets","Levels":0}],)"
                                        R"("_vipLevelsOnLaunch":-1000000,"_inputType":"Drag","_startingMoney":5})");
}

TEST(PlaytestOptionsTest, DefaultsPlayThreeVisitsCarefullyWithNoRemoteValues) {
    ParsedPlaytestOptions parsed = Parse({});
    EXPECT_EQ(parsed.options, PlaytestOptions{});
    EXPECT_EQ(parsed.options.visits, 3);
    EXPECT_EQ(parsed.options.player, PlayerKind::Careful);
    // With nothing to override the result is an empty string, not an empty object.
    EXPECT_EQ(RemoteOverrides(parsed.options), "");
}

TEST(PlaytestOptionsTest, AKindIsArrangedThroughRemoteValuesThatASetStillOverrides) {
    EXPECT_EQ(
        RemoteOverrides(Parse({"--kind", "Sweets"}).options),
        R"({"_ordersCategoriesUnlockSequence":[{"Category":"Sweets","Levels":0}],"_vipLevelsOnLaunch":-1000000})");
    // This kind is arranged through the VIP sequence, unlike Sweets above. The --set value
    // replaces the one the kind would give for the same key, so the key appears once.
    EXPECT_EQ(RemoteOverrides(Parse({"--kind", "HorrorDonuts", "--set", "_vipLevelsOnLaunch=2"}).options),
              R"({"_vipOrdersCategoriesSequence":["HorrorDonuts"],"_vipLevelsOnLaunch":2})");
    // The word "list" is accepted as a kind but arranges no orders.
    EXPECT_EQ(RemoteOverrides(Parse({"--kind", "list"}).options), "");
}

TEST(PlaytestOptionsTest, RefusesWhatItCannotUseWithOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        // A piece of the expected message, not the whole of it.
        const char* error;
    };
    // Near misses matter here: "=1" has a value but an empty key, "_a={" has a key but broken
    // JSON, and "nan" can be read as a floating-point number yet is refused.
    const Case cases[] = {
        {{"--visits", "-1"}, "bad number of visits '-1'"},
        {{"--visits", "two"}, "bad number of visits 'two'"},
        {{"--seed", "-3"}, "bad seed '-3'"},
        {{"--player", "lucky"}, "unknown player 'lucky'"},
        {{"--set", "novalue"}, "expected KEY=JSON"},
        {{"--set", "=1"}, "expected KEY=JSON"},
        {{"--set", "_a={"}, "the value is not JSON"},
        {{"--seconds", "nan"}, "bad number of seconds"},
        {{"--seconds", "-1"}, "bad number of seconds"},
        {{"--report"}, "option --report needs a value"},
        {{"--shots="}, "option --shots needs a path"},
        {{"--help=yes"}, "option --help takes no value"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--kind", "Pizza"}, "unknown orders category 'Pizza'"},
    };
    for (const Case& row : cases) {
        ParsedPlaytestOptions parsed = Parse(row.args);
        EXPECT_THAT(parsed.error, HasSubstr(row.error)) << row.args[0];
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << row.args[0];
    }
}
