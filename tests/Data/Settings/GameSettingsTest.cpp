/*
 * Checks the settings object that Settings() hands out, after feeding it designer JSON through
 * Design and remote JSON through Remote. The earlier tests cover plain values: which remote fields
 * are taken, which keep their value, and what lookups answer for indexes outside their lists. The
 * later ones ask for visits by level number and look at the result from several sides: the order
 * itself, the cache that holds it, the factory behind it, the save and the log.
 */
#include "Data/Factories/FixedSequenceOrdersFactory.h"
#include "Data/Factories/RandomCustomersOrderFactory.h"
#include "Data/GameDataTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using Kind = ComplexOrder::OrderKind;

class GameSettingsTest : public GameDataTest {};

// Later tests lean on these numbers without setting them: 3 customers, 2 randomized levels and a
// base reward of 360 are what the remote test expects to find untouched, and 3 is also the cache
// capacity checked further down. Changing a default means changing those checks too.
TEST_F(GameSettingsTest, AFreshSettingsObjectHoldsTheDesignDefaults) {
    GameSettings& settings = Settings();
    EXPECT_EQ(settings.Name(), "settings/GameSettings");
    EXPECT_EQ(settings.CustomersWithinOneDay(), 3);
    EXPECT_EQ(settings.MainTargetsInComplex(), Vector2Int(2, 3));
    EXPECT_EQ(settings.GetTargetFrameRateMode(), ZorvTools::TargetFrameRateMode::ClosedTo90Hz);
    EXPECT_EQ(settings.OperatingMode(), ZorvTools::RemoteConfigOperatingMode::Build);
    EXPECT_EQ(settings.SortingMultiplicationForFour(), Vector2Int(4, 7));
    EXPECT_EQ(settings.TargetWeightRange(), Vector2(5, 8));
    EXPECT_EQ(settings.CandyShovelTotal(), 30);
    EXPECT_TRUE(settings.OfferVipRewardFree());
    EXPECT_EQ(settings.TotalRandomizedLevels(), 2);
    EXPECT_EQ(settings.GetMetaGameSettings().AdsBaseReward(), 360);
}

TEST_F(GameSettingsTest, RemoteValuesReachOnlyRemoteFieldsAndFillNestedRecordsInPlace) {
    // The payload mixes fields that must be ignored with fields that must be taken, so one call
    // shows both. Enum members travel as numbers: 12 is read back as Sorting, 3 as ThreeBoxes and
    // 1 as Veges.
    Remote(R"({"_customersWithinOneDay":9,"_randomLevels":[],"_vipLevelPeriod":4,
               "_mainTargetsInComplex":{"x":1,"y":1},
               "_ordersCategoriesUnlockSequence":[{"Category":12,"Levels":2}],
               "_firstSortingLevels":[{"Setup":3,"Category":1}],
               "_itemsCategoryPrices":[{"Category":5,"StartingPrice":100,"PriceIncrement":50}],
               "_metaGameSettings":{"_adsChain":5,"_levelScoreDelta":[1],
                                    "_progression":[{"_objectId":"street/bench","_conversations":
                                        [{"_id":"before-purchase","_messages":[{"_source":1,"_text":"hi"}]}]}]}})");
    GameSettings& settings = Settings();
    EXPECT_EQ(settings.CustomersWithinOneDay(), 3) << "not a remote field";
    EXPECT_EQ(settings.TotalRandomizedLevels(), 2) << "not a remote field";
    EXPECT_EQ(settings.VipLevelPeriod(), 4);
    EXPECT_EQ(settings.MainTargetsInComplex(), Vector2Int(1, 1));
    // The size is asserted rather than expected because the next lines index into the list, and a
    // failed ASSERT leaves the test before they run.
    ASSERT_EQ(settings.OrdersCategoriesUnlockSequence().size(), 1u);
    EXPECT_EQ(settings.OrdersCategoriesUnlockSequence()[0].Category, OrdersCategory::Sorting);
    EXPECT_EQ(settings.OrdersCategoriesUnlockSequence()[0].Levels, 2);
    ASSERT_EQ(settings.FirstSortingLevels().size(), 1u);
    EXPECT_EQ(settings.FirstSortingLevels()[0].Setup, SortingLevel::SetupType::ThreeBoxes);
    EXPECT_EQ(settings.FirstSortingLevels()[0].Category, ItemCategory::Veges);
    EXPECT_EQ(settings.GetItemsCategoryPrices().at(0).PriceIncrement, 50);

    // Three sources meet in this one record: members named by the remote object change, members it
    // omits stay, and GetLevel(15) must still answer 2 although the payload carries
    // _levelScoreDelta.
    const MetaGameSettings& meta = settings.GetMetaGameSettings();
    EXPECT_EQ(meta.AdsChain(), 5);
    EXPECT_EQ(meta.AdsBaseReward(), 360) << "a member the remote object leaves out keeps its value";
    EXPECT_THAT(meta.GetMapObjectPrices(1), ElementsAre(200, 200, 200)) << "kept from the designer asset";
    EXPECT_EQ(meta.GetLevel(15), 2) << "the shop level table is the designer's alone";
    ASSERT_EQ(meta.Progression().size(), 1u);
    const Conversation* said = GetConversation(meta.Progression()[0].Conversations(), "before-purchase");
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->Messages().at(0).Source(), MessageSource::Seller);
    EXPECT_EQ(said->Messages().at(0).Text(), "hi");
}

TEST_F(GameSettingsTest, RemoteCountsBeyondWhatTheGameCanLayOutKeepTheirValueAndAreLogged) {
    GameSettings& settings = Settings();
    // The starting values are copied out before Remote runs, so the later comparisons hold for
    // whatever the defaults are and would notice a refused value that was written after all.
    const int boxPairs = settings.BoxPairsItems();
    const int cheers = settings.EmojiPositiveCount();
    const Vector2Int sorting = settings.SortingItemsMultiplier();
    log.Expect("_boxPairsItems of 2000000000");
    log.Expect("_emojiPositiveCount of 2147483647");
    log.Expect("_sortingItemsMultiplier of 2..1000000");
    // Refusal works per field: three values here are too large, yet the other three in the same
    // payload are still taken. For the multiplier the pair is refused as a whole, so x stays at
    // its old value even though 2 alone is small.
    Remote(R"({"_boxPairsItems":2000000000,"_emojiPositiveCount":2147483647,"_candyShovelTotal":100,
               "_sortingItemsMultiplier":{"x":2,"y":1000000},"_mainTargetsInComplex":{"x":1,"y":2},
               "_juiceMaxItemsTotal":-4})");
    EXPECT_EQ(settings.BoxPairsItems(), boxPairs);
    EXPECT_EQ(settings.EmojiPositiveCount(), cheers);
    EXPECT_EQ(settings.SortingItemsMultiplier(), sorting);
    EXPECT_EQ(settings.CandyShovelTotal(), 100) << "as many as a table holds";
    EXPECT_EQ(settings.MainTargetsInComplex(), Vector2Int(1, 2));
    EXPECT_EQ(settings.JuiceMaxItemsTotal(), -4) << "only counts too large to lay out are refused";
}

TEST_F(GameSettingsTest, OddsIncreasesAndNonTargetCountsAnswerForAnyIndex) {
    // The list is indexed by the category's number: entry 2 is Burger's 0.5, entry 3 is Juice's 2
    // and entry 6 is 9. With seven entries the last index is 6, so 7, like a negative number,
    // falls outside and gets the neutral odds of 1.
    Design(R"({"_miniGamesOdds":[0,0,0.5,2,0,0,9]})");
    GameSettings& settings = Settings();
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory::Burger), 0.5f);
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory::Juice), 2);
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory(6)), 9);
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory(7)), 1) << "the list's length";
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory::InfinityIceCream), 1);
    EXPECT_FLOAT_EQ(settings.GetOddsFor(OrdersCategory(-3)), 1);

    // Juice needs 4 levels, so each adds 1/4 plus 0.0001, which is 0.2501. Burger's 0 levels must
    // give 0 rather than a division by zero, and Brew, absent from the sequence, gives 0 as well.
    Remote(R"({"_ordersCategoriesUnlockSequence":[{"Category":2,"Levels":0},{"Category":3,"Levels":4}]})");
    EXPECT_FLOAT_EQ(settings.GetNextOrderCategoryIncrease(OrdersCategory::Juice), 0.2501f);
    EXPECT_FLOAT_EQ(settings.GetNextOrderCategoryIncrease(OrdersCategory::Burger), 0);
    EXPECT_FLOAT_EQ(settings.GetNextOrderCategoryIncrease(OrdersCategory::Brew), 0);
    EXPECT_FLOAT_EQ(settings.GetDefaultOrderCategoryIncrease(), 0.2501f);
    // Before each addition the progress is 0, 0.2501, 0.5002 and 0.7503, so three levels are not
    // enough, and the fourth brings it to about 1.0004, just past the 1 that the loop checks
    // against.
    float progress = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(progress, 1);
        progress += settings.GetNextOrderCategoryIncrease(OrdersCategory::Juice);
    }
    Save().SetNextOrderCategoryProgress(progress);
    EXPECT_TRUE(Save().IsNextOrderCategoryAvailable()) << "four levels of four reach the unlock";

    // Counts below the first entry or beyond the last take the nearest end: -2 answers like 1, and
    // 9 answers like 3.
    EXPECT_EQ(settings.GetNonTargetCountFor(1), 2);
    EXPECT_EQ(settings.GetNonTargetCountFor(3), 6);
    EXPECT_EQ(settings.GetNonTargetCountFor(9), 6);
    EXPECT_EQ(settings.GetNonTargetCountFor(-2), 2);
    EXPECT_EQ(settings.FirstSortingItem(-1), Guid::Empty);
}

TEST_F(GameSettingsTest, TheVipScheduleFollowsTheFirstVipLevelsAndThePeriod) {
    struct Case {
        int onLaunch;
        int period;
        std::vector<int> vip;
    };
    // With 2 on launch and a period of 3, levels 0 and 1 are VIP and the count of three then
    // starts at level 2, giving 4, 7 and 10. The last three rows fix the answers for odd input: a
    // negative launch count moves the first VIP level to 5, a period of 0 leaves only level 2, and
    // a period of -1 makes all twelve levels VIP.
    const Case cases[] = {
        {0, 3, {2, 5, 8, 11}},
        {2, 3, {0, 1, 4, 7, 10}},
        {-3, 3, {5, 8, 11}},
        {0, 0, {2}},
        {1, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("on launch {}, period {}", row.onLaunch, row.period));
        // Doubled braces are how fmt writes a literal brace. Both fields are sent for each row
        // because a field left out would keep the previous row's value.
        Remote(fmt::format(R"({{"_vipLevelsOnLaunch":{},"_vipLevelPeriod":{}}})", row.onLaunch, row.period));
        std::vector<int> vip;
        for (int level = 0; level < 12; ++level)
            if (Settings().IsVipLevelAvailable(level))
                vip.push_back(level);
        EXPECT_EQ(vip, row.vip);
    }
}

TEST_F(GameSettingsTest, AskingTwiceForALevelGivesTheSameCachedVisit) {
    catalogue->Add("bun", ItemCategory::BurgerParts);
    std::shared_ptr<ComplexOrder> first = Settings().GetOrderFor(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Kind(), Kind::Random);
    // Comparing shared pointers compares addresses, so a second visit with equal contents would
    // fail here; it has to be the cached object itself.
    EXPECT_EQ(Settings().GetOrderFor(0), first);
    EXPECT_EQ(Settings().GetOrderFor(4, true), first) << "forcing the cached visit reads level 0's";
    EXPECT_EQ(Settings().OrdersCache().Capacity(), 3);
    EXPECT_NE(Settings().GetOrderFor(1), first);
}

TEST_F(GameSettingsTest, AVipSequenceWithoutItsRowsStillGivesAVisitAndSaysWhy) {
    catalogue->Add("bun", ItemCategory::BurgerParts);
    // Each expected message is announced before the request that produces it. The two together
    // describe the fallback: the sequence asks for a category without a row, no row is chosen, and
    // the visit is still built with one Burger order that counts as VIP.
    log.Expect("The VIP sequence names Brew, which no order row has");
    log.Expect("No order row was chosen for a visit");
    std::shared_ptr<ComplexOrder> vip = Settings().GetOrderFor(2);
    ASSERT_EQ(vip->Orders().size(), 1u);
    EXPECT_EQ(vip->Orders()[0].GetOrdersCategory(), OrdersCategory::Burger) << "the one open row";
    EXPECT_TRUE(vip->IsVip());

    // An empty sequence is a different case from one that names a category without a row: it has
    // its own message, yet it must also end in a visit with one order.
    Remote(R"({"_vipOrdersCategoriesSequence":[]})");
    log.Expect("_vipOrdersCategoriesSequence is empty");
    std::shared_ptr<ComplexOrder> next = Settings().GetOrderFor(5);
    ASSERT_EQ(next->Orders().size(), 1u);
    EXPECT_EQ(next->Orders()[0].GetOrdersCategory(), OrdersCategory::Burger);
}

TEST_F(GameSettingsTest, ChangingTheSequenceSettingRemakesTheRandomFactory) {
    catalogue->Add("bun", ItemCategory::BurgerParts);
    Settings().GetOrderFor(0);
    // Casting a pointer gives null for another type instead of throwing, so the same cast can
    // prove both that the fixed factory is absent here and that it is present after the setting
    // changes.
    EXPECT_EQ(dynamic_cast<FixedSequenceOrdersFactory*>(&Settings().RandomOrdersFactory()), nullptr);
    EXPECT_FALSE(Save().IsFixedOrderSequenceMode());

    Remote(R"({"_useUnlockOrderAsPlayOrder":true})");
    // The change is checked after another visit has been requested, for a level not asked for
    // before, and the save's flag must agree with the kind of factory in use.
    Settings().GetOrderFor(1);
    EXPECT_NE(dynamic_cast<FixedSequenceOrdersFactory*>(&Settings().RandomOrdersFactory()), nullptr);
    EXPECT_TRUE(Save().IsFixedOrderSequenceMode());
}

TEST_F(GameSettingsTest, ACheatFillsTheDayWithVisitsOfOneCategory) {
    Design(R"({"_randomLevels":[{"_category":10,"_setting":7,"_itemsCategories":[12]},
                               {"_category":4,"_setting":3,"_itemsCategories":[4]}]})");
    Settings().ForceGenerateLevels(OrdersCategory::Brew);
    const auto& entries = Settings().OrdersCache().Items();
    // Three entries match the default of three customers in a day, and the loop below indexes
    // exactly that many.
    ASSERT_EQ(entries.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        const ComplexOrder& order = *entries[size_t(level)].Item;
        EXPECT_EQ(entries[size_t(level)].Level, level);
        EXPECT_TRUE(order.IsVip());
        ASSERT_EQ(order.Orders().size(), 1u);
        EXPECT_EQ(order.Orders()[0].GetOrdersCategory(), OrdersCategory::Brew);
        EXPECT_EQ(order.Orders()[0].TargetItems(), std::nullopt);
    }
    Settings().ForceGenerateLevels(OrdersCategory::Sweets);
    // A second call replaces what the first one left in the cache: level 1 held a VIP visit and
    // now holds a random one.
    EXPECT_EQ(Settings().OrdersCache().Get(1)->Kind(), Kind::Random);
}

TEST_F(GameSettingsTest, OnlyRandomAndVipVisitsHaveAFactory) {
    EXPECT_THROW(
        {
            try {
                Settings().GetCustomersOrderFactory(Kind::Predefined);
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Missing orders factory for 'Predefined'");
                // EXPECT_THROW checks the type but not the message, so the inner handler compares
                // the text and then rethrows. Without the rethrow the outer macro would see no
                // exception and fail.
                throw;
            }
        },
        std::logic_error);
}

} // namespace
