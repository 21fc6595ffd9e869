/*
 * Parses short JSON texts into settings and compares the prices, levels, rewards and zone order
 * they yield with numbers worked out by hand. Tests build a settings object through Make, which
 * also reports a parse error, or use a default constructed one to see the built-in values. Nothing
 * is shared between the tests, and the one warning that is wanted is announced to the log before
 * the call that causes it.
 */
#include "MetaGame/Data/MetaGameSettings.h"
#include "Support/StrictLogTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class MetaGameSettingsTest : public StrictLogTest {
protected:
    MetaGameSettings Make(std::string_view json) {
        MetaGameSettings settings;
        EXPECT_EQ(FromJson(settings, json), "") << json;
        return settings;
    }
};

TEST_F(MetaGameSettingsTest, PricesGrowByTheirStepsPastTheTable) {
    // Past the table the steps add up from its last price: 203 + 47 = 250, + 47 = 297, then + 10 =
    // 307. The last step goes on beyond its count of one, so index 6 gives 307 + 10 + 10 = 327.
    MetaGameSettings settings = Make(R"({"_mapObjectPrices":[100,203],"_secondTier":1.5,"_thirdTier":1.25,
        "_mapObjectPriceSteps":[{"_count":2,"_priceStep":47},{"_count":1,"_priceStep":10}]})");
    struct Case {
        int index;
        int first;
    };
    for (Case row : {Case{0, 100}, Case{1, 203}, Case{2, 250}, Case{3, 297}, Case{4, 307}, Case{6, 327}})
        EXPECT_EQ(settings.GetMapObjectPrices(row.index)[0], row.first) << row.index;

    MetaGameSettings tiers = Make(R"({"_mapObjectPrices":[250,110],"_secondTier":1.5,"_thirdTier":1.25})");
    // The results fit rounding to multiples of five with halves going to the even multiple: 312.5
    // / 5 = 62.5 becomes 62, so 310, while 137.5 / 5 = 27.5 becomes 28, so 140.
    EXPECT_THAT(tiers.GetMapObjectPrices(0), ElementsAre(250, 375, 310)) << "312.5 rounds to the even 310";
    EXPECT_THAT(tiers.GetMapObjectPrices(1), ElementsAre(110, 165, 140));
    EXPECT_THAT(tiers.GetMapObjectPrices(9), ElementsAre(110, 165, 140)) << "without steps the last price stays";

    log.Expect("The map object price table is empty.");
    EXPECT_THAT(MetaGameSettings().GetMapObjectPrices(0), ElementsAre(0, 0, 0));
}

TEST_F(MetaGameSettingsTest, ShopLevelsSpanTheTableAndThenRepeatItsLastEntry) {
    MetaGameSettings settings = Make(R"({"_levelScoreDelta":[10,20]})");
    struct Case {
        int points;
        int level;
    };
    // Level 2 starts at 10 points and level 3 at 10 + 20 = 30. The last delta then repeats, so
    // level 4 starts at 50.
    for (Case row : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{29, 2}, Case{30, 3}, Case{45, 3}, Case{50, 4}})
        EXPECT_EQ(settings.GetLevel(row.points), row.level) << row.points;
    using Span = std::pair<int32_t, int32_t>;
    EXPECT_EQ(settings.GetExperiencePointsRange(1), Span(0, 9));
    EXPECT_EQ(settings.GetExperiencePointsRange(2), Span(10, 29));
    EXPECT_EQ(settings.GetExperiencePointsRange(3), Span(30, 49));
    EXPECT_EQ(settings.GetExperiencePointsRange(4), Span(50, 69));
    // Level 0 has no points of its own, and its range is empty because the end lies before the
    // start.
    EXPECT_EQ(settings.GetExperiencePointsRange(0), Span(0, -1));
    // A last delta of zero must not be repeated, or the climb would have no end: 10 points reach
    // level 2, the zero entry gives level 3, and there it stops.
    EXPECT_EQ(Make(R"({"_levelScoreDelta":[10,0]})").GetLevel(500), 3);
}

TEST_F(MetaGameSettingsTest, TheAdvertRewardGrowsWithTheObjectsBought) {
    EXPECT_EQ(MetaGameSettings().GetAdsReward(25), 380);
    EXPECT_EQ(MetaGameSettings().GetAdsReward(9), 360);
    EXPECT_EQ(Make(R"({"_adsRewardMax":370})").GetAdsReward(25), 370);
    // A period of zero means no growth, even for 500 objects, and the maximum of 10 does not cut
    // the base reward of 360.
    EXPECT_EQ(Make(R"({"_adsRewardMultiplierPeriod":0,"_adsRewardMax":10})").GetAdsReward(500), 360);
}

TEST_F(MetaGameSettingsTest, ZonesAreOrderedByTheFirstStepThatNamesThem) {
    MetaGameSettings settings = Make(R"({
        "_mainMapZones":[{"_zoneId":"yard"},{"_zoneId":"street"},{"_zoneId":"roof"}],
        "_progression":[{"_objectId":"street/bench"},{"_actionId":"intro"},{"_objectId":"yard/well"},
                        {"_objectId":"street/lamp"},{"_objectId":"garden/tree"}]})");
    std::vector<std::string> ids;
    for (const MapZoneSettings* zone : settings.GetMapZoneSettingsInOrder())
        ids.push_back(zone->Id());
    // Street is named at step 0 and yard at step 2. Roof has no step and garden is not a listed
    // zone, so both are left out.
    EXPECT_THAT(ids, ElementsAre("street", "yard"));
    // Action steps count in the index too, though an action's id is not found as an object.
    EXPECT_EQ(settings.GetObjectProgressionStepIndex("street/lamp"), 3);
    EXPECT_EQ(settings.GetObjectProgressionStepIndex("intro"), -1);
    auto step = settings.GetObjectProgressionStep("yard/well");
    ASSERT_TRUE(step);
    EXPECT_EQ(step->second->ExperiencePoints(), 10);
    EXPECT_EQ(settings.GetMapZoneSettings("roof")->Id(), "roof");
    EXPECT_EQ(settings.GetMapZoneSettings("cellar"), nullptr);
}

} // namespace
