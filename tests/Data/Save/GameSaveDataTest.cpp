/*
 * Checks the saved game state mostly as a round trip: members are set on GameSaveData, Save()
 * writes them as one JSON record, and Restart() builds the stored settings and the world anew over
 * the same folder so that the next access loads the record. Other tests store a hand-written
 * record, which has to happen before the state is first used in that run. The rules on top of the
 * state, such as days, the queue, purchases and currencies, are tried on the same object. A
 * separate fixture at the end checks that the options reach the running sound and vibrations.
 */
#include "Data/GameDataTest.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/Resources.h"
#include "Framework/GameData/ZorvSaveData.h"
#include "Framework/Vibrations/VibrationManager.h"
#include "Sound/SoundQuibger.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;

class GameSaveDataTest : public GameDataTest {
protected:
    /// Sets every saved member to something other than its default.
    static void FillEveryMember(GameSaveData& save) {
        // The call stands here for its effect on the saved flag; its result is dropped.
        save.IsFirstLaunch();
        save.SetIsBgmEnabled(false);
        save.SetIsSfxEnabled(false);
        save.SetIsHapticEnabled(false);
        save.SetIsRealisticLiquids(true);
        save.SetItemAvailability(Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000a"), ItemAvailability::Available);
        save.SetItemAvailability(Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000b"), ItemAvailability::OnSale);
        save.SetCurrentOrderCategory(OrdersCategory::Scales);
        save.SetLastOrderCategory(OrdersCategory::Donuts);
        save.SetForcedOrderCategory(OrdersCategory::Sorting);
        save.SetIsFixedOrderSequenceMode(true);
        // Changing the mode clears the forced category, so it is set a second time; without this
        // call the record would hold none.
        save.SetForcedOrderCategory(OrdersCategory::Sorting);
        save.SetOrdersCategoryUnlocked(OrdersCategory::Juice);
        save.SetOrdersCategoryUnlocked(OrdersCategory::HorrorBoxPairs);
        save.IncreaseCostStepFor(ItemCategory::IceCream);
        save.IncreaseCostStepFor(ItemCategory::Veges);
        MetaGameData& meta = save.GetMetaGameData();
        // Passing true has a missing entry created, so the result can be used at once, and the
        // next call for the same id finds that entry.
        meta.GetZoneData("street", true)->IsActive = true;
        meta.GetZoneData("street", true)->StoryProgressionValue = 2;
        meta.GetObjectData("street/bench", true)->SelectedSkinId = "street/bench/v2";
        meta.GetObjectSkinData("street/bench/v2", true)->IsPurchased = true;
        meta.GetActionScriptData("open-zone-street", true)->Stage = 3;
        meta.GetActionScriptData("visit-street", true)->Level = 7;
        meta.SetMigrationIndex(1);
        meta.SetProgressionStepIndex(4);
        meta.SetExperiencePoints(40);
        meta.SetSuppressMetaOffer(true);
        // Tutorial flags start as true, meaning the step is still to be shown, so false is the
        // changed value.
        save.Tutorial().FirstDonutTap = false;
        save.Tutorial().MetaGameTapToPlay = false;
        save.SetCurrentLevel(17);
        save.SetCurrentDay(6);
        save.SetCompletedCommonLevels(12);
        save.SetAllowToShowUpgradeMessage(false);
        save.SetBonusDealLastLevel(10);
        save.SetIsFreeVipConsumed(true);
        // The first look value, 0x7fff00001234, needs 47 bits, so the round trip fails if looks
        // are cut to 32 bits on the way.
        const std::optional<GameSaveData::SavedCustomer> queue[] = {
            GameSaveData::SavedCustomer{CustomerType::Witch, 0x7fff00001234},
            GameSaveData::SavedCustomer{CustomerType::Man, 5}};
        save.SaveCustomers(queue);
        save.SetVipLevelsPassed(5);
        save.SetVipLevelsPlayed(4);
        save.SetVipRewardsProcessed(3);
        save.ShownElixirs() = {ElixirType::Love, ElixirType::Growth};
        save.SetNextOrderCategoryProgress(0.75f);
        save.SetCompletedSortingLevels(2);
        save.SetIceCreamPlayedCount(3);
        save.SetSortingPlayedCount(4);
        save.SetDonutsPlayedCount(5);
        save.SetIsBaseSortingPlayed(true);
        save.SetIsSpoiledSortingPlayed(true);
        save.SetIsRefrigeratorPlayed(true);
        save.SetIsScalesPlayed(true);
        save.SetIsBrewPlayed(true);
        // The larger id goes in first, so a set that sorted its ids would come back in a different
        // order and be noticed.
        save.AddRecentlyPurchasedItem(Guid::Parse("0a1b2c3d-0000-4000-8000-0000000000ff"));
        save.AddRecentlyPurchasedItem(Guid::Parse("0a1b2c3d-0000-4000-8000-000000000001"));
        save.LastItemOfferedForMoney()[ItemCategory::Fruits] = Guid::Parse("0a1b2c3d-0000-4000-8000-000000000002");
        save.LastItemOfferedForAds()[ItemCategory::BurgerSauces] = Guid::Parse("0a1b2c3d-0000-4000-8000-000000000003");
    }
};

TEST_F(GameSaveDataTest, AStateWithEveryMemberSetComesBackUnchanged) {
    FillEveryMember(Save());
    Save().Save();
    std::string written = Stored();
    // Without the restart the checks below would read values still in memory and prove nothing
    // about loading.
    Restart();

    GameSaveData& loaded = Save();
    // Writing the loaded state again must give the same text, which also covers the members that
    // have no check of their own below.
    EXPECT_EQ(ToJson(loaded), written);
    EXPECT_FALSE(loaded.IsFirstLaunch());
    EXPECT_EQ(loaded.CurrentOrderCategory(), OrdersCategory::Scales);
    EXPECT_EQ(loaded.ForcedOrderCategory(), OrdersCategory::Sorting);
    EXPECT_TRUE(loaded.IsFixedOrderSequenceMode());
    // The id is spelled in upper case here but was set in lower case: ids are matched by value,
    // not by spelling.
    EXPECT_EQ(loaded.GetItemAvailability(Guid::Parse("0A1B2C3D-0000-4000-8000-00000000000B")),
              ItemAvailability::OnSale);
    EXPECT_EQ(loaded.GetCostStepFor(ItemCategory::IceCream), 1);
    EXPECT_FALSE(loaded.Tutorial().FirstDonutTap);
    EXPECT_TRUE(loaded.Tutorial().FirstTapInput);
    // Level was never set for this script, and an absent value has to come back absent, not as 0.
    EXPECT_EQ(loaded.GetMetaGameData().GetActionScriptData("open-zone-street", false)->Level, std::nullopt);
    EXPECT_THAT(loaded.RecentlyPurchasedItems(), ElementsAre(Guid::Parse("0a1b2c3d-0000-4000-8000-0000000000ff"),
                                                             Guid::Parse("0a1b2c3d-0000-4000-8000-000000000001")))
        << "the set keeps the order goods were bought in";
}

TEST_F(GameSaveDataTest, EachTutorialStepDoneComesBackDoneAndLeavesTheOthersToShow) {
    // Pointers to members let one loop go over the eight flags. A flag added to TutorialData is
    // covered only once it is listed here.
    bool TutorialData::*const steps[] = {&TutorialData::FirstTapInput,      &TutorialData::FirstDragInput,
                                         &TutorialData::FirstIceCreamSlide, &TutorialData::FirstBoxPairsTap,
                                         &TutorialData::FirstDonutTap,      &TutorialData::MetaGameTapToPin,
                                         &TutorialData::MetaGameSelectSkin, &TutorialData::MetaGameTapToPlay};
    for (size_t done = 0; done < std::size(steps); ++done) {
        // The restart has loaded the flag cleared in the pass before, so all flags are reset
        // first; otherwise the false ones would pile up.
        Save().Tutorial() = TutorialData{};
        Save().Tutorial().*steps[done] = false;
        Save().Save();
        Restart();
        // With done at 4 only FirstDonutTap may read false. Two steps saved under one name would
        // load with the same value and fail here.
        for (size_t step = 0; step < std::size(steps); ++step)
            EXPECT_EQ(Save().Tutorial().*steps[step], step != done) << "step " << step << " after step " << done;
    }
}

TEST_F(GameSaveDataTest, TheRecordIsOneObjectUnderItsTypeNameWithTheMembersNamedAsSaved) {
    FillEveryMember(Save());
    Save().Save();
    EXPECT_EQ(Save().Identifier(), "GameSaveData");
    std::optional<JsonDocument> json = JsonDocument::Parse(Stored());
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (size_t i = 0; i < json->Root().Size(); ++i)
        keys.push_back(json->Root().KeyAt(i));
    // ElementsAre checks the order as well as the names, so a member that is added, renamed or
    // moved in the written record fails here.
    EXPECT_THAT(
        keys, ElementsAre("IsFirstLoad", "_isBgmEnabled", "_isSfxEnabled", "_isHapticEnabled", "_isRealisticLiquids",
                          "ItemsAvailability", "CurrentOrderCategory", "_lastOrderCategory", "ForcedOrderCategory",
                          "IsFixedOrderSequenceMode", "UnlockedOrdersCategories", "_currentCostStep", "_metaGameData",
                          "_tutorialData", "CurrentLevel", "CurrentDay", "CompletedCommonLevels",
                          "AllowToShowUpgradeMessage", "BonusDealLastLevel", "IsFreeVipConsumed", "CustomersSavedType",
                          "CustomersLookData", "VipLevelsPassed", "VipLevelsPlayed", "VipRewardsProcessed",
                          "ShownElixirs", "NextOrderCategoryProgress", "CompletedSortingLevels", "IceCreamPlayedCount",
                          "SortingPlayedCount", "DonutsPlayedCount", "IsBaseSortingPlayed", "IsSpoiledSortingPlayed",
                          "IsRefrigeratorPlayed", "IsScalesPlayed", "IsBrewPlayed", "RecentlyPurchasedItems",
                          "LastItemOfferedForMoney", "LastItemOfferedForAds", "DataVersion"));
    JsonView root = json->Root();
    EXPECT_EQ(root["CurrentOrderCategory"].AsInt64(), 13) << "enumerations are numbers";
    EXPECT_EQ(root["LastItemOfferedForMoney"].KeyAt(0), "Fruits") << "category keys are names";
    EXPECT_EQ(root["ItemsAvailability"].KeyAt(0), "0a1b2c3d-0000-4000-8000-00000000000a");
    // Only Level was set for this script; the unset Stage is left out of the record instead of
    // being written as null or 0.
    EXPECT_EQ(root["_metaGameData"]["_actionScriptsData"]["visit-street"].Dump(), R"({"Level":7})");
    EXPECT_EQ(root["CustomersLookData"][0].AsInt64(), 0x7fff00001234);
}

TEST_F(GameSaveDataTest, AFreshInstallIsAFirstLaunchForItsWholeRunOnly) {
    GameSaveData& save = Save();
    EXPECT_TRUE(save.IsFirstLaunch());
    EXPECT_EQ(save.DataVersion(), GameSaveData::StructureVersion);
    save.Save();
    EXPECT_TRUE(save.IsFirstLaunch()) << "the latch holds until the application ends";
    EXPECT_THAT(Stored(), testing::StartsWith(R"({"IsFirstLoad":false,)"));
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("_tutorialData":null)")) << "the tutorial steps are made on first use";
    EXPECT_TRUE(save.Tutorial().MetaGameTapToPlay);
    save.Save();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("_tutorialData":{"FirstTapInput":true)"));

    // The stored false counts from the next run on, when the record is loaded anew.
    Restart();
    EXPECT_FALSE(Save().IsFirstLaunch());
}

TEST_F(GameSaveDataTest, LoadingBringsOlderRecordsToTheCurrentVersion) {
    struct Case {
        const char* name;
        int storedVersion;
        bool purchasedSkin;
        bool countersKept;
        int version;
        int warnings;
    };
    // Of the older records here, only version 0 with a bought skin keeps its counters; version -1
    // loses them even with a skin, and all of these end at version 2. Version 5 is left as it is,
    // number included, and logs one warning.
    const Case cases[] = {
        {"version 1", 1, false, false, 2, 0},
        {"version 0 without skins", 0, false, false, 2, 0},
        {"version 0 with a bought skin", 0, true, true, 2, 0},
        {"a negative version", -1, true, false, 2, 0},
        {"the current version", 2, false, true, 2, 0},
        {"a newer version", 5, false, true, 5, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::string skins = row.purchasedSkin ? R"({"street/bench/v2":{"IsPurchased":true}})" : "{}";
        // For fmt the doubled braces are literal ones; the two single pairs take the version and
        // the skins.
        Stored(fmt::format(R"({{"IsFirstLoad":false,"DataVersion":{},"CurrentLevel":12,"CurrentDay":4,)"
                           R"("CompletedCommonLevels":9,"VipLevelsPlayed":3,"VipLevelsPassed":5,)"
                           R"("_metaGameData":{{"_objectSkinsData":{}}}}})",
                           row.storedVersion, skins));
        // Loading happens at the first access on the next line, so the log is emptied here to
        // count only the warnings that loading gives.
        log.Clear();
        GameSaveData& save = Save();
        // As a factor this gives the expected value directly: 12 * 1 is 12 when the counters stay,
        // 12 * 0 is 0 when they are dropped.
        int kept = row.countersKept ? 1 : 0;
        EXPECT_EQ(save.CurrentLevel(), 12 * kept);
        EXPECT_EQ(save.CurrentDay(), 4 * kept);
        EXPECT_EQ(save.CompletedCommonLevels(), 9 * kept);
        EXPECT_EQ(save.VipLevelsPlayed(), 3 * kept);
        EXPECT_EQ(save.VipLevelsPassed(), 5) << "the passed VIP visits always stay";
        EXPECT_EQ(save.DataVersion(), row.version);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Version of saved data is more than version of class"), row.warnings);
        // The state is loaded once per run, so without a restart the next row's record would not
        // be read.
        Restart();
    }
}

TEST_F(GameSaveDataTest, SavedCountersNoPlayCanReachAreReadWithinBoundsSoCountingOnNeverOverflows) {
    using Counter = int32_t (GameSaveData::*)() const;
    struct Case {
        // The key in the stored record, and also the text looked for in the warning about it.
        const char* member;
        Counter read;
        int64_t stored;
        int32_t expected;
    };
    // The highest value a counter is read with. It leaves 1'147'483'647 further steps before an
    // int32_t overflows.
    constexpr int32_t Most = 1'000'000'000;
    constexpr int64_t Top = std::numeric_limits<int32_t>::max();
    constexpr int64_t Bottom = std::numeric_limits<int32_t>::min();
    // Values above Most are read as Most. CurrentLevel and CompletedCommonLevels go no lower than
    // 0, while BonusDealLastLevel may be -1: a stored -1 is kept, and the int32_t minimum becomes
    // -1. A value inside the bounds, such as 123456, is left alone.
    const Case cases[] = {
        {"CurrentLevel", &GameSaveData::CurrentLevel, Top, Most},
        {"CurrentLevel", &GameSaveData::CurrentLevel, Bottom, 0},
        {"CurrentLevel", &GameSaveData::CurrentLevel, 123456, 123456},
        {"CurrentDay", &GameSaveData::CurrentDay, Top, Most},
        {"CompletedCommonLevels", &GameSaveData::CompletedCommonLevels, -5, 0},
        {"BonusDealLastLevel", &GameSaveData::BonusDealLastLevel, -1, -1},
        {"BonusDealLastLevel", &GameSaveData::BonusDealLastLevel, Bottom, -1},
        {"VipLevelsPassed", &GameSaveData::VipLevelsPassed, Top, Most},
        {"VipLevelsPlayed", &GameSaveData::VipLevelsPlayed, Top, Most},
        {"VipRewardsProcessed", &GameSaveData::VipRewardsProcessed, Top, Most},
        {"CompletedSortingLevels", &GameSaveData::CompletedSortingLevels, Top, Most},
        {"IceCreamPlayedCount", &GameSaveData::IceCreamPlayedCount, Top, Most},
        {"SortingPlayedCount", &GameSaveData::SortingPlayedCount, Top, Most},
        {"DonutsPlayedCount", &GameSaveData::DonutsPlayedCount, Top, Most},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} {}", row.member, row.stored));
        // The record of each row also holds the int32_t maximum as its first cost step, so the
        // bound on that list is tried along with the counter.
        Stored(fmt::format(R"({{"IsFirstLoad":false,"DataVersion":2,"{}":{},"_currentCostStep":[{}]}})", row.member,
                           row.stored, Top));
        log.Clear();
        GameSaveData& save = Save();
        EXPECT_EQ((save.*row.read)(), row.expected);
        // A corrected value is named in one warning; a value within the bounds gives none.
        EXPECT_EQ(log.Count(LogLevel::Warning, row.member), row.stored == row.expected ? 0 : 1);
        save.IncreaseCostStepFor(ItemCategory(0));
        // The stored maximum was read as Most, so one increase gives 1'000'000'001 instead of
        // overflowing.
        EXPECT_EQ(save.GetCostStepFor(ItemCategory(0)), Most + 1);
        Restart();
    }
}

TEST_F(GameSaveDataTest, LevelsMakeDaysAndQueuePositions) {
    struct Case {
        int perDay;
        int level;
        int day;
        int position;
        bool lastInDay;
    };
    // Levels count from 0, days and positions from 1. With 3 customers a day, level 7 is day 7 / 3
    // + 1 = 3 and position 7 % 3 + 1 = 2, and level 2 ends day 1 because its position is 3. A
    // setting of 0 does not divide: level 5 stays in day 1 at position 6. With -1, level 4 gives
    // day 4 / -1 + 1 = -3 and position 1.
    const Case cases[] = {
        {3, 0, 1, 1, false}, {3, 1, 1, 2, false}, {3, 2, 1, 3, true},    {3, 3, 2, 1, false},
        {3, 7, 3, 2, false}, {0, 5, 1, 6, false}, {-1, 4, -3, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} a day, level {}", row.perDay, row.level));
        // These static functions read the live settings, so the new value counts from the next
        // call on, without a restart.
        Design(fmt::format(R"({{"_customersWithinOneDay":{}}})", row.perDay));
        EXPECT_EQ(GameSaveData::GetDayForLevel(row.level), row.day);
        EXPECT_EQ(GameSaveData::GetQueuePositionForLevel(row.level), row.position);
        EXPECT_EQ(GameSaveData::IsLastLevelInDay(row.level), row.lastInDay);
    }
    // The loop left -1 in the settings. With 3 again, level 4 is at position 4 % 3 + 1 = 2.
    Design(R"({"_customersWithinOneDay":3})");
    Save().SetCurrentLevel(4);
    EXPECT_EQ(Save().CurrentQueuePosition(), 2);
}

TEST_F(GameSaveDataTest, TheQueueKeepsTwoCustomersAndFillsAMissingOneWithAnyCommon) {
    const std::optional<GameSaveData::SavedCustomer> one[] = {GameSaveData::SavedCustomer{CustomerType::Vampire, 42}};
    Save().SaveCustomers(one);
    EXPECT_THAT(*Save().CustomersSavedType(), ElementsAre(CustomerType::Vampire, CustomerType::AnyCommon));
    // The filled-in customer has the look -1, so types and looks stay two lists of equal length,
    // matched by index.
    EXPECT_THAT(*Save().CustomersLookData(), ElementsAre(42, -1));

    // An empty first place is filled where it stands; the second customer does not move forward
    // into it.
    const std::optional<GameSaveData::SavedCustomer> gap[] = {std::nullopt,
                                                              GameSaveData::SavedCustomer{CustomerType::Girl, 7}};
    Save().SaveCustomers(gap);
    EXPECT_THAT(*Save().CustomersSavedType(), ElementsAre(CustomerType::AnyCommon, CustomerType::Girl));

    Save().DeleteSavedCustomers();
    // Deleting leaves both lists absent, not empty, so a reader has to test them before use.
    EXPECT_EQ(Save().CustomersSavedType(), std::nullopt);
    EXPECT_EQ(Save().CustomersLookData(), std::nullopt);
}

TEST_F(GameSaveDataTest, GoodsKeepTheirAvailabilityCostStepsAndRecentPurchases) {
    Guid apple = Guid::Parse("0a1b2c3d-0000-4000-8000-00000000000a");
    GameSaveData& save = Save();
    // An id without an entry reads as Locked, which is why setting Locked can drop the entry
    // without losing anything.
    EXPECT_EQ(save.GetItemAvailability(apple), ItemAvailability::Locked);
    save.SetItemAvailability(apple, ItemAvailability::Available);
    EXPECT_EQ(save.GetItemAvailability(apple), ItemAvailability::Available);
    save.SetItemAvailability(apple, ItemAvailability::Locked);
    save.Save();
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("ItemsAvailability":{})")) << "Locked removes the entry";

    save.IncreaseCostStepFor(ItemCategory::IceCream);
    save.Save();
    // IceCream has index 5, and the list grows only as far as that index: five zeros are filled in
    // before it and nothing is written after it.
    EXPECT_THAT(Stored(), testing::HasSubstr(R"("_currentCostStep":[0,0,0,0,0,1])"));
    // Categories whose step was never raised read as 0, so a caller needs no check for a missing
    // one.
    EXPECT_EQ(save.GetCostStepFor(ItemCategory::Money), 0);
    EXPECT_EQ(save.GetCostStepFor(ItemCategory::None), 0);

    CatalogueGood cherry = catalogue->Add("cherry", ItemCategory::Fruits);
    CatalogueGood plum = catalogue->Add("plum", ItemCategory::Fruits);
    save.AddRecentlyPurchasedItem(catalogue->GetId(cherry));
    save.AddRecentlyPurchasedItem(catalogue->GetId(plum));
    // The cherry is bought twice and removed once below. As only the plum may remain, a repeated
    // purchase must not leave a second entry behind.
    save.AddRecentlyPurchasedItem(catalogue->GetId(cherry));
    // The empty good at the front has to be passed over without keeping the cherry behind it from
    // being removed.
    const CatalogueGood asked[] = {CatalogueGood(), cherry};
    save.RemoveItemsFromRecentlyPurchased(asked);
    EXPECT_THAT(save.RecentlyPurchasedItems(), ElementsAre(catalogue->GetId(plum)));
}

TEST_F(GameSaveDataTest, MoneyAndTicketsGoToTheCurrencyRecordAndAreSavedAtOnce) {
    GameSaveData::SetMoney(100, "starting_money");
    EXPECT_EQ(GameSaveData::AddMoney(50, "result"), 150);
    EXPECT_EQ(GameSaveData::SpendMoney(200, "shop"), -50) << "spending does not stop at zero";
    EXPECT_EQ(GameSaveData::AddTickets(2, "reward"), 2);
    EXPECT_EQ(GameSaveData::ConsumeTicket("vip"), 1);
    EXPECT_TRUE(GameSaveData::HasTickets());
    // Nothing here calls Save(), so the currency calls must have written this record themselves.
    // Money comes first, 100 + 50 - 200 = -50, then tickets, 2 - 1 = 1.
    EXPECT_EQ(StoredSettings::Current().GetString("ZorvSaveData"), R"({"_currencies":[-50,1]})");
    EXPECT_EQ(StoredSettings::Current().GetString("GameSaveData"), "") << "the game state is not written with them";
}

TEST_F(GameSaveDataTest, AVipVisitAndTheFirstLevelOfferNoExtraReward) {
    Save().SetCurrentLevel(0);
    EXPECT_TRUE(Save().CancelAdditionalRewardOnResult(false));
    Save().SetCurrentLevel(3);
    EXPECT_FALSE(Save().CancelAdditionalRewardOnResult(false));
    EXPECT_TRUE(Save().CancelAdditionalRewardOnResult(true));
    // The level is still 3 and the visit still VIP, so the changed answer comes from this setting
    // alone.
    Design(R"({"_offerVipRewardFree":false})");
    EXPECT_FALSE(Save().CancelAdditionalRewardOnResult(true));

    // Both calls raise the passed count, while the played count goes up for only one of the two
    // values of the flag.
    Save().MoveToNextVipLevel(false);
    Save().MoveToNextVipLevel(true);
    EXPECT_EQ(Save().VipLevelsPassed(), 2);
    EXPECT_EQ(Save().VipLevelsPlayed(), 1);
}

} // namespace

namespace {

/// The game's own content, with its sound manager made from the template.
class GameOptionsTest : public StrictLogTest {
protected:
    void SetUp() override {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path()));
        world.emplace();
        AudioSystem::Install(*world, AudioOutput::Capture);
    }
    // The world goes first, while the stored settings are still there, in the reverse order of the
    // set-up.
    void TearDown() override {
        world.reset();
        StoredSettings::SetCurrent(nullptr);
        StrictLogTest::TearDown();
    }

    // Outlives the stored settings that work in it, as TearDown releases them before the members
    // are destroyed.
    TempFolder folder;
    std::optional<World> world;
};

TEST_F(GameOptionsTest, TheOptionsSwitchTheSoundAndTheVibrationsWithoutSaving) {
    // The sound manager is put into the world before the options change, so the setters have a
    // live one to act on.
    auto& sound = *world->Clone(Resources::Template("SoundQuibger")).GetComponent<Quib::SoundQuibger::SoundQuibger>();
    GameSaveData& save = GameSaveData::Instance();
    save.SetIsBgmEnabled(false);
    save.SetIsSfxEnabled(false);
    save.SetIsHapticEnabled(false);
    EXPECT_TRUE(sound.MuteMusic());
    EXPECT_TRUE(sound.MuteSfx());
    EXPECT_FALSE(ZorvTools::VibrationManager::IsEnabled());
    save.SetIsBgmEnabled(true);
    save.SetIsHapticEnabled(true);
    // Music returns while the effects stay muted, so the two options must not share one switch.
    EXPECT_FALSE(sound.MuteMusic());
    EXPECT_TRUE(sound.MuteSfx());
    EXPECT_TRUE(ZorvTools::VibrationManager::IsEnabled());
    // Applying an option and keeping it are separate steps: a caller that wants the choice to last
    // has to call Save().
    EXPECT_EQ(StoredSettings::Current().GetString("GameSaveData"), "");
}

} // namespace
