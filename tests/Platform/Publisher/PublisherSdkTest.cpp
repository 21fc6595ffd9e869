/*
 * Checks what PublisherSdk hands to the game once it starts: the remote configuration with its
 * overrides, the banner, the texts and the links. Most tests put files into a temporary folder,
 * build an sdk on it and look at the result after Initialise. Bad input costs only the part it
 * belongs to, is logged, and never keeps the sdk from starting.
 */
#include "Platform/Publisher/PublisherSdk.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/TestWorld.h"

using testing::HasSubstr;

class PublisherSdkTest : public TestWorld {};

TEST_F(PublisherSdkTest, TheRemoteConfigurationIsHandedOverOnlyWhenItIsAnObject) {
    const std::string good = R"({"_showInterstitialsAfterLevel": 3, "_metaGameSettings": {"_zones": [1, 2]}})";
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string handedOver;
        const char* error;
    };
    // The good text is handed over exactly as written, spaces included. Cut to 20 characters it
    // ends inside its first key, and 1e400 lies beyond the largest double, about 1.8e308. The last
    // row is a valid object followed by spaces, two bytes over the limit, so only its size can
    // rule it out.
    const Case cases[] = {
        {"no file", std::nullopt, "", nullptr},
        {"an object", good, good, nullptr},
        {"cut short", good.substr(0, 20), "", "not valid JSON"},
        {"a number too large", R"({"_startingMoney": 1e400})", "", "not valid JSON"},
        {"an array", "[1, 2]", "", "should hold an object"},
        {"deep nesting", std::string(5000, '[') + std::string(5000, ']'), "", "nested deeper"},
        {"too large", "{}" + std::string(PublisherSdk::MaxRemoteConfigBytes, ' '), "", "larger than"},
    };
    for (const Case& row : cases) {
        TempFolder folder;
        if (row.file)
            WriteText(folder / PublisherSdk::RemoteConfigFileName, *row.file);
        if (row.error)
            log.Expect(row.error);
        PublisherSdk sdk(folder.Path());
        Object owner;
        int started = 0;

        sdk.Initialise({}, Callback<>(&owner, [&] { ++started; }));

        EXPECT_EQ(sdk.GameConfig().RemoteConfigJson, row.handedOver) << row.name;
        // Starting must succeed and call back once in the failing rows too; a game that waits for
        // the callback would otherwise hang on a bad file.
        EXPECT_TRUE(sdk.IsInitialised()) << row.name;
        EXPECT_EQ(started, 1) << row.name;
    }
}

TEST_F(PublisherSdkTest, OverridesAreLaidOverTheFileMemberByMemberWithoutWritingIt) {
    const std::string file = R"({"_startingMoney": 10, "_metaGameSettings": {"_zones": [1]}})";
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::string overrides;
        std::string handedOver;
        const char* error;
    };
    // In the first row _startingMoney goes from 10 to 99, _metaGameSettings stays because the
    // overrides do not mention it, and _inputType is added. Overrides that are not an object are
    // dropped as a whole and the file stands alone.
    const Case cases[] = {
        {"over a file", file, R"({"_startingMoney": 99, "_inputType": "Tap"})",
         R"({"_startingMoney":99,"_metaGameSettings":{"_zones":[1]},"_inputType":"Tap"})", nullptr},
        {"without a file", std::nullopt, R"({"_inputType": "Drag"})", R"({"_inputType":"Drag"})", nullptr},
        {"not an object", file, "[1]", file, "overrides are not a JSON object"},
        {"broken", file, "{\"a\":", file, "overrides are not a JSON object"},
    };
    for (const Case& row : cases) {
        TempFolder folder;
        if (row.file)
            WriteText(folder / PublisherSdk::RemoteConfigFileName, *row.file);
        if (row.error)
            log.Expect(row.error);
        PublisherSdk sdk(folder.Path());
        // Set before Initialise, since that is when the configuration is put together.
        sdk.SetRemoteConfigOverrides(row.overrides);
        sdk.Initialise({});

        std::optional<JsonDocument> handed = JsonDocument::Parse(sdk.GameConfig().RemoteConfigJson);
        std::optional<JsonDocument> expected = JsonDocument::Parse(row.handedOver);
        ASSERT_TRUE(handed && expected) << row.name;
        // Both sides are parsed and dumped again, so that spacing does not matter: merged text
        // comes out compact, while an untouched file keeps its own spaces.
        EXPECT_EQ(handed->Dump(), expected->Dump()) << row.name;
        EXPECT_EQ(ReadText(folder / PublisherSdk::RemoteConfigFileName), row.file.value_or("")) << row.name;
    }
}

TEST_F(PublisherSdkTest, StartingShowsTheBannerOnlyWhenAsked) {
    PublisherSdk quiet({});
    PublisherSdk automatic({});

    quiet.Initialise({.autoBanner = false, .drawOrder = 2000});
    automatic.Initialise({.autoBanner = true});

    EXPECT_FALSE(quiet.IsBannerShown());
    EXPECT_EQ(quiet.DrawOrder(), 2000);
    EXPECT_TRUE(automatic.IsBannerShown());
}

TEST_F(PublisherSdkTest, TextsComeFromTheGamesTableInThePlayersLanguage) {
    TempFolder folder;
    WriteText(folder / PublisherSettings::FileName, R"({"language": "de"})");
    PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());

    sdk.SetTexts(TextTable::FromJson(R"({"reward": "+{0} Münzen"})", "de.json"));

    EXPECT_EQ(sdk.LanguageCode(), "de");
    EXPECT_TRUE(sdk.HasText("reward"));
    EXPECT_EQ(sdk.Text("reward", {"50"}), "+50 Münzen");
    // A key without a text gives the key itself, so a gap in the table shows on screen and not as
    // a blank.
    EXPECT_EQ(sdk.Text("enable_font_flag"), "enable_font_flag");
}

TEST_F(PublisherSdkTest, ALinkThatIsNotSetOrNotAWebLinkIsNotOpened) {
    TempFolder folder;
    WriteText(folder / PublisherSettings::FileName, R"({"supportUrl": "file:///etc/passwd"})");
    PublisherSdk& sdk = PublisherSdk::Install(world, folder.Path());
    log.Expect("refused to open \"file:///etc/passwd\"");

    // The two cases are logged differently: a link with a scheme other than the web's is refused
    // with an expected error, a link that is not set gives only a warning.
    sdk.OpenSupportPage("");
    sdk.OpenPrivacyPolicy();

    EXPECT_EQ(log.Count(LogLevel::Warning, "no privacy-policy link"), 1);
}
