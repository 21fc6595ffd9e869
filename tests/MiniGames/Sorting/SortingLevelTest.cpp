/*
 * Tests what surrounds the sorting table: the level made by the factory, the save data it writes
 * at its end, the bag for the result screen and the menu board's pages. A pair of a good and its
 * spoiled form is treated as a variant of its own throughout, with its own tracking name, saved
 * flag and single menu page. The level learns its variant from the table given to StartLevel, so
 * that call comes before the tracking name is read.
 */
#include "MiniGames/Sorting/SortingLevel.h"

#include "Data/Save/GameSaveData.h"
#include "Input/Processors/MagnetDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Generators/ItemsGenerator.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Sorting/SortingTable.h"
#include "MiniGames/Support/ShopWorld.h"
#include "UI/MenuBoard/Composers/SortingMenuComposer.h"
#include "UI/MenuBoard/MenuBoard.h"

#include <gtest/gtest.h>

namespace {

using Setting = CustomersOrder::TargetSetting;

class SortingLevelTest : public ShopWorld {
protected:
    SortingTable& NewTable() {
        return *Resources::Instantiate("templates/tables/SortingTable").GetComponent<SortingTable>();
    }
    // The references point at the catalogue's own goods and not at copies, so they can be compared
    // by address.
    static std::vector<Ref<Item>> Goods(std::initializer_list<const char*> names) {
        std::vector<Ref<Item>> goods;
        for (const char* name : names)
            goods.push_back(&Good(name));
        return goods;
    }
};

TEST_F(SortingLevelTest, TheLevelFactoryMakesASortingLevelThatCarriesTheMagnetAboveTheGoods) {
    // The input manager has to exist before PrepareInput, which changes its settings and its drag
    // processor.
    QyInputManager& input = SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    std::unique_ptr<BaseLevel> level = LevelSetting::GetFor(Setting::Sorting);
    ASSERT_NE(dynamic_cast<SortingLevel*>(level.get()), nullptr);
    // No table has been started yet, and an unstarted level reports the basic name.
    EXPECT_EQ(level->TrackingName(), "sorting_basic");
    level->PrepareInput();
    EXPECT_EQ(input.DragPlaneShift(), SortingLevel::DragPlaneDistance);
    EXPECT_EQ(input.GrabAnchor(), 0);
    EXPECT_NE(dynamic_cast<MagnetDragProcessor*>(&input.DragProcessor()), nullptr);
}

TEST_F(SortingLevelTest, TheEndOfALevelCountsItAndMarksItsVariantAsPlayed) {
    struct Row {
        std::initializer_list<const char*> kinds;
        const char* tracking;
        bool spoiled;
    };
    const Row rows[] = {
        {{"Apple", "SpoiledApple"}, "sorting_spoiled", true},
        {{"Apple", "Banana", "Pear"}, "sorting_basic", false},
    };
    for (const Row& row : rows) {
        // The save is reset for each row: a count of 2 has to become 3, and a flag set by the
        // first row must not pass for the second's.
        GameSaveData& save = GameSaveData::Instance();
        save.SetSortingPlayedCount(2);
        save.SetIsSpoiledSortingPlayed(false);
        save.SetIsBaseSortingPlayed(false);
        SortingTable& table = NewTable();
        // The table gets its kinds before the level starts, because the level's variant follows
        // from them.
        table.InitWith(Goods(row.kinds), 0);
        SortingLevel level;
        level.StartLevel(table, {});
        EXPECT_EQ(level.TrackingName(), row.tracking);
        level.PrepareLevelToEnd();
        EXPECT_EQ(save.SortingPlayedCount(), 3);
        EXPECT_EQ(save.IsSpoiledSortingPlayed(), row.spoiled);
        // Exactly one of the two flags is set by each end of a level.
        EXPECT_EQ(save.IsBaseSortingPlayed(), !row.spoiled);
        EXPECT_TRUE(level.IsLevelFinished());
        Destroy(table.Owner());
        Step();
    }
}

TEST_F(SortingLevelTest, TheCustomersBagHoldsOnlyGoodsOfTheCatalogue) {
    SortingLevel level;
    const CustomersOrder order = Order(Setting::Sorting, {"Apple", "Banana"});
    TargetBox& box = level.CreateBoxForResultScreen(boxesManager->GetTransform(), order);
    SceneObject& strangerObject = SceneObject::Create("Stranger");
    // The object is off while the id is written, so the item already has its id when it is
    // switched on.
    strangerObject.SetActive(false);
    Item& stranger = strangerObject.AddComponent<Item>();
    ASSERT_EQ(FromJson(stranger, R"({"_id": "7d0c2a51-0000-4000-8000-00000000beef"})"), "");
    strangerObject.SetActive(true);
    // The stranger stands between two known goods, so both its neighbours have to survive its
    // removal.
    const std::vector<Ref<Item>> samples = {&Good("Apple"), &stranger, &Good("Banana")};
    Ref<ItemsGenerator> generator = level.PrepareFinalOrderContentGenerator(box, samples, {});
    ASSERT_TRUE(generator);
    // The number of goods comes from the level and not from the samples; leaving the stranger out
    // must not make the bag any emptier.
    ASSERT_EQ(generator->ItemsToGenerate->size(), size_t(level.FinalOrderItemsCount()));
    for (const Ref<Item>& good : *generator->ItemsToGenerate)
        EXPECT_NE(good.Get(), &stranger);
}

TEST_F(SortingLevelTest, TheMenuBoardShowsOnePageForASpoiledPairAndAPagePerKindOtherwise) {
    struct Row {
        std::initializer_list<const char*> kinds;
        // A limit of 1 means a single page for the pair; -1 means that the number is not limited.
        int limit;
    };
    for (const Row& row : {Row{{"Apple", "SpoiledApple"}, 1}, Row{{"Apple", "Banana", "Orange"}, -1}}) {
        CustomersOrder order = Order(Setting::Sorting, row.kinds, CustomersOrder::SortMode::ManualBoxesInit);
        std::unique_ptr<MenuComposer> composer = MenuBoard::GetComposerFor(order);
        auto* sorting = dynamic_cast<SortingMenuComposer*>(composer.get());
        ASSERT_NE(sorting, nullptr);
        // For the spoiled pair the composer counts as initialised straight away, while for other
        // orders it does not yet.
        EXPECT_EQ(sorting->WasInited(), row.limit == 1);
        EXPECT_EQ(sorting->LimitProcessedTargets(), row.limit);
        Item& first = Good(*row.kinds.begin());
        const std::vector<Item*> page = sorting->GetMenuBoardItems(3, first, {}, 0);
        EXPECT_NE(std::find(page.begin(), page.end(), &first), page.end()) << "the wanted good is on its page";
    }
    CustomersOrder spoiled =
        Order(Setting::Sorting, {"Apple", "SpoiledApple"}, CustomersOrder::SortMode::ManualBoxesInit);
    SortingMenuComposer composer(spoiled);
    // Picking the banana for the apple makes the spoiled half the spoiled banana.
    EXPECT_EQ(composer.GetReplacementItem(Good("Apple").Id(), Good("Apple").Id(), Good("Banana").Id()),
              &Good("Banana"));
    // The same change from apple to banana, asked about the other half: the spoiled apple becomes
    // the spoiled banana, so the order remains a good and its own spoiled form.
    EXPECT_EQ(composer.GetReplacementItem(Good("SpoiledApple").Id(), Good("Apple").Id(), Good("Banana").Id()),
              &Good("SpoiledBanana"));
}

} // namespace
