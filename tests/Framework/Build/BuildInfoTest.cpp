/*
 * These tests check how the application's version text and the build data from content combine
 * into one version, and what is reported when either is unusable. The data is loaded and the
 * version composed at first need, so tests set the application's version before asking for
 * anything. Parsing problems show up as warnings, which are counted to prove when parsing happens.
 */
#include "Framework/Build/BuildInfo.h"
#include "Framework/Build/DevelopmentBuildSettings.h"
#include "Framework/Build/EngineVersionReporter.h"

#include "Engine/System/TempFolder.h"
#include "Framework/FrameworkContent.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TestWorld.h"

namespace {

using ZorvTools::AppVersion;
using ZorvTools::BuildInfo;

class BuildInfoTest : public TestWorld {
protected:
    FrameworkContent content;
};

class BuildVersionTest : public StrictLogTest {
protected:
    FrameworkContent content;
};

TEST_F(BuildVersionTest, TheVersionJoinsTheApplicationsVersionWithTheBuildNumber) {
    struct Case {
        const char* application;
        const char* formatted;
        int warnings;
    };
    const Case cases[] = {
        {"1.4", "v1.4.0.312", 1}, // loading warns; the first need then composes it
        {"1.4.2", "v1.4.2.312", 0},
        {"2.0.1.77", "v2.0.1.312", 0},
        {"1.x", "v", 2}, // loading and the first need both fail
        {"1", "v", 2},
        {"1.2.3.4.5", "v", 2},
        {"", "v", 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.application);
        // A new world for each row makes the data load again, and with it the warning that loading
        // may give.
        World run;
        // The log runs on across the rows, so each row compares against the count it started with.
        int before = log.Count(LogLevel::Warning, "Failed to parse the application version.");
        BuildInfo::SetApplicationVersion(row.application);
        EXPECT_EQ(BuildInfo::FormatedVersion(), row.formatted);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to parse the application version."), before + row.warnings);
    }
}

TEST_F(BuildInfoTest, TheBuildDataComesFromContent) {
    BuildInfo::SetApplicationVersion("1.4");
    // Asking for the commit loads the data, which gives the one warning; composing the version
    // afterwards adds none.
    EXPECT_EQ(BuildInfo::CommitId(), "4f2a9c1");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to parse the application version."), 1);
    ASSERT_TRUE(BuildInfo::Version().has_value());
    EXPECT_EQ(*BuildInfo::Version(), (AppVersion{1, 4, 0, 312}));
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.4.0.312");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Failed to parse the application version."), 1);
}

TEST_F(BuildInfoTest, AnEditorChangesTheRevisionAndTheVersionFollows) {
    BuildInfo::SetApplicationVersion("3.1.4");
    BuildInfo::Edit().SetRevision(9).SetCommitId("beef").Save();
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v3.1.4.9");
    EXPECT_EQ(BuildInfo::CommitId(), "beef");
    // Takes effect without a Save: the composed version follows the edit at once.
    BuildInfo::Edit().SetRevision(-5);
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v3.1.4.0") << "a negative part counts as 0";
}

TEST_F(BuildInfoTest, TheEngineReportsTheApplicationsVersion) {
    BuildInfo::SetApplicationVersion("0.1.0");
    ZorvTools::EngineVersionReporter reporter;
    EXPECT_EQ(reporter.Title(), "Engine");
    // The text comes back as it was set, with no leading v and no build number.
    EXPECT_EQ(reporter.Version(), "0.1.0");
}

TEST(BuildInfoWithoutContentTest, AnEmptyDataStandsInWhenContentHasNone) {
    const TempFolder empty;
    // Set before the world is made, so that its content is looked for in the empty folder.
    const ScopedEnvironment content("QUILLORY_CONTENT", empty.Path().string());
    World world;
    BuildInfo::SetApplicationVersion("1.2.3");
    EXPECT_EQ(BuildInfo::CommitId(), "");
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v1.2.3.0");
    // The empty data is made once and kept, so repeated calls give the same object.
    EXPECT_EQ(&BuildInfo::Data(), &BuildInfo::Data());
}

TEST(DevelopmentBuildSettingsTest, ResetsToTheConsoleOnAndSimulatedAdvertsOff) {
    ZorvTools::DevelopmentBuildSettings settings;
    // Both flags start opposite to their defaults, so the reset has to change each of them.
    FromJson(settings, R"({"_enableDevConsole":false,"_simulateAdsImpressions":true})");
    EXPECT_FALSE(settings.IsDevConsoleEnabled());
    EXPECT_TRUE(settings.IsAdsSimulationEnabled());
    settings.ResetToDefault();
    EXPECT_TRUE(settings.IsDevConsoleEnabled());
    EXPECT_FALSE(settings.IsAdsSimulationEnabled());
}

} // namespace
