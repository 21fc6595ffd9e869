/*
 * Checks how JSON text from a remote config is written over settings objects: which fields it
 * reaches, in which operating modes, and what remains after a failure. The types here describe a
 * field with Remote to open it to such text, or with Add to keep it closed, and their initial
 * values stand for the designers' values. The tests apply a text, then compare the fields with the
 * expected values and, where it matters, look at the log.
 */
#include "Framework/RemoteConfig/RemoteConfigUtils.h"

#include "Engine/Content/AssetType.h"
#include "Support/StrictLogTest.h"

#include <map>
#include <string>
#include <vector>

namespace {

using ZorvTools::RemoteConfigOperatingMode;
using ZorvTools::RemoteConfigUtils;

// Mixes an open and a closed field, to show that the closed one is out of reach inside a nested
// record too.
struct Tuning {
    static void Describe(Fields<Tuning>& fields) {
        fields.Remote("_speed", &Tuning::speed);
        fields.Add("_secret", &Tuning::secret);
    }
    float speed = 1;
    int secret = 7;
};

/// Settings as designers leave them, some fields open to remote values.
class ShopSettings : public ZorvTools::IRemoteConfigOperatingMode {
public:
    static void Describe(Fields<ShopSettings>& fields) {
        fields.Remote("_interstitialLevel", &ShopSettings::interstitialLevel);
        fields.Remote("_prices", &ShopSettings::prices);
        fields.Remote("_bonuses", &ShopSettings::bonuses);
        fields.Remote("_tuning", &ShopSettings::tuning);
        fields.Remote("_greeting", &ShopSettings::greeting);
        fields.Add("_startingMoney", &ShopSettings::startingMoney);
    }
    // Reads a plain member, so a test can choose the mode before it applies a text.
    RemoteConfigOperatingMode OperatingMode() const override { return mode; }

    RemoteConfigOperatingMode mode = RemoteConfigOperatingMode::Build;
    int interstitialLevel = 3;
    std::vector<int> prices{1, 2, 3};
    std::map<std::string, int> bonuses{{"daily", 10}};
    Tuning tuning;
    std::string greeting = "hello";
    int startingMoney = 100;
};

/// A record that does not say in which runs it takes remote values.
struct Limits {
    static void Describe(Fields<Limits>& fields) { fields.Remote("_maxQueue", &Limits::maxQueue); }
    int maxQueue = 4;
};

class RemoteSettingsAsset : public Asset {
public:
    static void Describe(Fields<RemoteSettingsAsset>& fields) {
        fields.Remote("_bannerDelay", &RemoteSettingsAsset::bannerDelay);
        fields.Add("_title", &RemoteSettingsAsset::title);
    }
    float bannerDelay = 2;
    std::string title = "shop";
};
REGISTER_ASSET(RemoteSettingsAsset, Asset);

class RemoteConfigTest : public StrictLogTest {
protected:
    // Compares the remote fields with newly built settings, so the initial values are not repeated
    // here.
    void ExpectUntouched() {
        ShopSettings fresh;
        EXPECT_EQ(settings.interstitialLevel, fresh.interstitialLevel);
        EXPECT_EQ(settings.prices, fresh.prices);
        EXPECT_EQ(settings.bonuses, fresh.bonuses);
        EXPECT_EQ(settings.tuning.speed, fresh.tuning.speed);
        EXPECT_EQ(settings.greeting, fresh.greeting);
    }
    // Has to be called before the text is applied. A failure leaves two entries, the general
    // message and a tagged one with the details.
    void ExpectFailureLogged() {
        log.Expect("Failed to apply remote config. See details below.");
        log.Expect("[RemoteConfigUtils]");
    }

    ShopSettings settings;
};

TEST_F(RemoteConfigTest, EmptyTextChangesNothing) {
    RemoteConfigUtils::ApplyRemoteConfig(settings, "");
    ExpectUntouched();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RemoteConfigTest, OnlyRunsThatIncludeBuildTakeRemoteValues) {
    struct Case {
        RemoteConfigOperatingMode mode;
        bool applies;
    };
    // The modes combine as flags and the Build flag decides: Build with Editor applies, Editor
    // alone does not.
    const Case cases[] = {
        {RemoteConfigOperatingMode::None, false},
        {RemoteConfigOperatingMode::Editor, false},
        {RemoteConfigOperatingMode::Build, true},
        {RemoteConfigOperatingMode::Build | RemoteConfigOperatingMode::Editor, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(int(row.mode));
        // New settings for each row, so a 9 written by one row cannot be mistaken for the result
        // of the next.
        ShopSettings tuned;
        tuned.mode = row.mode;
        RemoteConfigUtils::ApplyRemoteConfig(tuned, R"({"_interstitialLevel":9})");
        EXPECT_EQ(tuned.interstitialLevel, row.applies ? 9 : 3);
    }
    // Limits does not implement IRemoteConfigOperatingMode, so it has no mode to ask.
    Limits limits;
    RemoteConfigUtils::ApplyRemoteConfig(limits, R"({"_maxQueue":6})");
    EXPECT_EQ(limits.maxQueue, 6) << "settings that name no mode always take remote values";
}

TEST_F(RemoteConfigTest, ListsAndMapsAreReplacedAndRecordsFilledInPlace) {
    // Lists and maps are not merged: [7] takes the place of 1, 2, 3, and "weekly" drives out
    // "daily". A record keeps the members that the text does not name, so _tuning gets a new speed
    // and its secret stays 7.
    RemoteConfigUtils::ApplyRemoteConfig(
        settings, R"({"_prices":[7],"_bonuses":{"weekly":50},"_tuning":{"_speed":2},"_greeting":"hi"})");
    EXPECT_EQ(settings.prices, std::vector<int>{7});
    EXPECT_EQ(settings.bonuses, (std::map<std::string, int>{{"weekly", 50}}));
    EXPECT_FLOAT_EQ(settings.tuning.speed, 2);
    EXPECT_EQ(settings.tuning.secret, 7);
    EXPECT_EQ(settings.greeting, "hi");
    EXPECT_EQ(settings.interstitialLevel, 3) << "a field the text leaves out keeps its designer value";
}

TEST_F(RemoteConfigTest, OnlyFieldsOpenToRemoteValuesAreReached) {
    // _startingMoney and _secret are described with Add, so they are passed over just like the
    // unknown name, at the top level and inside the record alike.
    RemoteConfigUtils::ApplyRemoteConfig(
        settings,
        R"({"_startingMoney":999999,"_tuning":{"_secret":0,"_speed":5},"_unknown":1,"_interstitialLevel":4})");
    EXPECT_EQ(settings.startingMoney, 100);
    EXPECT_EQ(settings.tuning.secret, 7);
    EXPECT_FLOAT_EQ(settings.tuning.speed, 5);
    EXPECT_EQ(settings.interstitialLevel, 4) << "members after a passed-over one still apply";
    EXPECT_TRUE(log.Entries().empty()) << "members passed over are not reported";
}

TEST_F(RemoteConfigTest, ValuesThatConvertAreTaken) {
    // A number in quotes is converted, "12" to 12, and a whole number goes into a float field.
    RemoteConfigUtils::ApplyRemoteConfig(settings, R"({"_interstitialLevel":"12","_tuning":{"_speed":3}})");
    EXPECT_EQ(settings.interstitialLevel, 12);
    EXPECT_FLOAT_EQ(settings.tuning.speed, 3);
}

TEST_F(RemoteConfigTest, AFailureStopsThePassAndKeepsWhatWasWrittenBeforeIt) {
    ExpectFailureLogged();
    // The text is followed in its own order, not that of Describe, where _greeting comes last.
    // "many" is not a number, so the pass ends at the second member: the greeting is already
    // written and stays, while the prices and the tuning are never reached.
    RemoteConfigUtils::ApplyRemoteConfig(
        settings, R"({"_greeting":"hi","_interstitialLevel":"many","_prices":[9],"_tuning":{"_speed":8}})");
    EXPECT_EQ(settings.greeting, "hi");
    EXPECT_EQ(settings.interstitialLevel, 3);
    EXPECT_EQ(settings.prices, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(settings.tuning.speed, 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Failed to apply remote config"), 1);
    // The entry with the details names the member that failed.
    EXPECT_EQ(log.Count(LogLevel::Exception, "_interstitialLevel"), 1);
}

TEST_F(RemoteConfigTest, AFailureInsideANestedRecordKeepsItsEarlierMembers) {
    struct Pair {
        static void Describe(Fields<Pair>& fields) {
            fields.Remote("_first", &Pair::first);
            fields.Remote("_second", &Pair::second);
        }
        int first = 0;
        int second = 0;
    };
    struct Holder {
        static void Describe(Fields<Holder>& fields) { fields.Remote("_pair", &Holder::pair); }
        Pair pair;
    };
    Holder holder;
    ExpectFailureLogged();
    // A list does not fit an int, so _second fails after _first has been written into the holder's
    // own record, and nothing is rolled back.
    RemoteConfigUtils::ApplyRemoteConfig(holder, R"({"_pair":{"_first":1,"_second":[2]}})");
    EXPECT_EQ(holder.pair.first, 1);
    EXPECT_EQ(holder.pair.second, 0);
}

TEST_F(RemoteConfigTest, TextThatIsNotAnObjectIsLoggedAndChangesNothing) {
    // A cut-off object, a list, null and plain words are not objects at all. The last text is
    // well-formed, but has lists nested 300 deep where a list of ints belongs, and must fail in
    // the same way.
    const std::string cases[] = {
        R"({"_interstitialLevel":)",
        "[1,2]",
        "null",
        "not json",
        R"({"_prices":)" + std::string(300, '[') + std::string(300, ']') + "}",
    };
    // Announced once, which covers the same failure in each row of the loop.
    ExpectFailureLogged();
    for (const std::string& text : cases) {
        // Shortened because the last text is over 600 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        // The log keeps the entries of earlier rows, so each row is judged by the rise in the
        // count: 0 to 1, then 1 to 2, and so on.
        int before = log.Count(LogLevel::Error, "Failed to apply remote config");
        RemoteConfigUtils::ApplyRemoteConfig(settings, text);
        EXPECT_EQ(log.Count(LogLevel::Error, "Failed to apply remote config"), before + 1);
        ExpectUntouched();
    }
}

TEST_F(RemoteConfigTest, SettingsAssetsTakeTheFieldsOfTheirRegisteredType) {
    RemoteSettingsAsset asset;
    // _title is described with Add, so "remote" is passed over while the delay goes from 2 to 0.5.
    RemoteConfigUtils::ApplyRemoteConfig(asset, R"({"_bannerDelay":0.5,"_title":"remote"})");
    EXPECT_FLOAT_EQ(asset.bannerDelay, 0.5f);
    EXPECT_EQ(asset.title, "shop");
}

} // namespace
