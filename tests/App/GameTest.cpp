/*
 * Checks what is ready as soon as the game is constructed, before a frame has run: the publisher's
 * services, the texts and the version.
 */
#include "App/Game.h"

#include "Engine/System/TempFolder.h"
#include "Framework/Build/BuildInfo.h"
#include "Platform/Publisher/PublisherSdk.h"

#include <gtest/gtest.h>

namespace {

TEST(GameTest, StartingUpLoadsThePlayersTextsTheVersionAndThePublishersServices) {
    struct Case {
        const char* language;
        const char* burger;
    };
    // No texts exist for "xx", so both rows expect the English word.
    for (const Case row : {Case{"en", "Burgers"}, Case{"xx", "Burgers"}}) {
        SCOPED_TRACE(row.language);
        TempFolder folder;
        // For the first row this writes {"language": "en"}.
        WriteText(folder / PublisherSettings::FileName, std::string(R"({"language": ")") + row.language + "\"}");
        Game game(GameOptions{.dataDir = folder.Path(), .seed = 1});
        const PublisherSdk& publisher = PublisherSdk::Current();
        EXPECT_TRUE(publisher.IsInitialised());
        EXPECT_EQ(publisher.Text("burger"), row.burger) << "a language without texts falls back to English";
        EXPECT_EQ(ZorvTools::BuildInfo::ApplicationVersion(), "0.1.0");
        EXPECT_EQ(ZorvTools::BuildInfo::FormatedVersion(), "v0.1.0.1");
    }
}

} // namespace
