/*
 * Checks that PublisherSettings turns whatever lies in the publisher file into usable settings.
 * Each row of the main table writes a file, loads it and compares both the fields and the logged
 * errors. A file that cannot be read as a JSON object gives defaults throughout, while a single
 * field of the wrong type falls back alone and leaves its neighbours as read.
 */
#include "Platform/Publisher/PublisherSettings.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/System/TempFolder.h"
#include "Support/StrictLogTest.h"

using testing::HasSubstr;

namespace {

// The initial values are the defaults the loader must fall back to, so a row with {} expects
// exactly those.
struct Expected {
    bool interstitials = false;
    bool rewarded = true;
    bool consentApplies = false;
    std::string language = "en";
    std::string appKey;
};

// Puts a good setting in front of the deep value. If the loader kept what it had read before
// giving up, interstitials would come out true instead of the default false.
std::string Nested(int depth) {
    return "{\"interstitials\": true, \"language\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
}

} // namespace

class PublisherSettingsTest : public StrictLogTest {};

TEST_F(PublisherSettingsTest, AMissingOrDamagedFileNeverStopsTheGameAndFallsBackToDefaults) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        Expected expected;
        std::vector<std::string> errors;
    };
    // 1e999 does not fit a double and spoils the whole file, whereas the 30-digit integer still
    // parses and is only the wrong type for rewarded. The "not text" row passes its length of 4,
    // because the zero byte would otherwise end the string after two.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, {}, {}},
        {"empty object", "{}", {}, {}},
        {"every field",
         R"({"interstitials": true, "rewarded": false, "consentApplies": true, "language": "pt-BR", "appKey": "abc"})",
         {true, false, true, "pt-BR", "abc"},
         {}},
        {"cut short", R"({"interstitials": true, "rewar)", {}, {"not valid JSON"}},
        {"empty file", "", {}, {"not valid JSON"}},
        {"not text", std::string("\xff\xfe\0{", 4), {}, {"not valid JSON"}},
        {"wrong types keep the other fields",
         R"({"interstitials": true, "rewarded": "yes", "consentApplies": 1, "appKey": 7})",
         {.interstitials = true},
         {"\"rewarded\" should be true or false", "\"consentApplies\" should be true or false",
          "\"appKey\" should be a text"}},
        {"number too large for a double", R"({"interstitials": true, "rewarded": 1e999})", {}, {"not valid JSON"}},
        {"very long integer", R"({"rewarded": 123456789012345678901234567890})", {}, {"\"rewarded\" should be"}},
        {"deep nesting", Nested(30000), {}, {"nested deeper"}},
        {"array at the top", "[true]", {}, {"should hold an object"}},
        {"language that is a path", R"({"language": "../../../etc/passwd"})", {}, {"\"language\" should be"}},
        {"oversized file", "{}" + std::string(PublisherSettings::MaxFileBytes, ' '), {}, {"larger than"}},
    };
    for (const Case& row : cases) {
        TempFolder folder;
        if (row.file)
            WriteText(folder / PublisherSettings::FileName, *row.file);
        // Opened afresh for each row, so that it holds only this row's errors and their number and
        // order can be compared exactly.
        LogCapture rowLog;
        for (const std::string& error : row.errors)
            log.Expect(error);

        PublisherSettings settings = PublisherSettings::Load(folder.Path());

        EXPECT_EQ(settings.interstitials, row.expected.interstitials) << row.name;
        EXPECT_EQ(settings.rewarded, row.expected.rewarded) << row.name;
        EXPECT_EQ(settings.consentApplies, row.expected.consentApplies) << row.name;
        EXPECT_EQ(settings.language, row.expected.language) << row.name;
        EXPECT_EQ(settings.appKey, row.expected.appKey) << row.name;
        std::vector<std::string> errors = Texts(rowLog.Errors());
        // Stops the test on a different count, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(errors.size(), row.errors.size()) << row.name;
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_THAT(errors[i], HasSubstr(row.errors[i])) << row.name;
    }
}

TEST_F(PublisherSettingsTest, AFolderInPlaceOfTheFileGivesDefaults) {
    TempFolder folder;
    // The name exists but cannot be read as a file, which is a different case from a missing one.
    std::filesystem::create_directory(folder / PublisherSettings::FileName);
    log.Expect("is not a file");

    PublisherSettings settings = PublisherSettings::Load(folder.Path());

    EXPECT_TRUE(settings.rewarded);
    EXPECT_FALSE(settings.interstitials);
}

TEST_F(PublisherSettingsTest, AMisspeltSettingIsWarnedOf) {
    // The key lacks its final s, so the real setting keeps its default; without the warning the
    // typing error would go unnoticed.
    PublisherSettings settings = PublisherSettings::Parse(R"({"interstitial": true})", "publisher.json");

    EXPECT_FALSE(settings.interstitials);
    EXPECT_EQ(log.Count(LogLevel::Warning, "unknown setting \"interstitial\""), 1);
}
