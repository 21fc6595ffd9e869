/*
 * Checks how tables share out an order among their generators, which input they accept, and how
 * their goods arrive in game time. Most sharing tests build a bare table with MakeTable, call
 * InitWith and read the plan back through Offers before any good exists. The later tests
 * instantiate ready-made stalls and counters and step physics to watch real goods land. In both,
 * InitWith has to come before GenerateItems, since it decides what the generators will make.
 */
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Support/GeneratorsWorld.h"
#include "Items/Tables/ConstantItemsCountTable.h"
#include "Items/Tables/ItemsSizeBasedTable.h"
#include "Items/Tables/SingleGeneratorTable.h"
#include "Support/TempStoredSettings.h"

#include <algorithm>
#include <set>

namespace {

class TablesTest : private TempStoredSettings, public GeneratorsWorld {
protected:
    TablesTest() {
        // With these two there are four fruits left over once apples and pears are ordered, enough
        // for the spare goods of the first test.
        Stock("Melon", ItemCategory::Fruits);
        Stock("Grape", ItemCategory::Fruits);
    }

    /// A table of type T named "Stall" with count plain generators (no delays), designer fields from json.
    template <class T>
    T& MakeTable(int count, const std::string& json = "{}") {
        SceneObject& root = SceneObject::Create("Stall");
        // Kept inactive until the fields are set, so the table does not start without its
        // generators.
        root.SetActive(false);
        std::vector<Object*> generators;
        std::string list;
        for (int i = 0; i < count; ++i) {
            SceneObject& child = SceneObject::Create("Generator", &root.GetTransform());
            ItemsGenerator& generator = child.AddComponent<ItemsGenerator>();
            SetFields(generator, R"({"_initialDelay": 0, "_generationDelay": 0})");
            generators.push_back(&generator);
            // Builds the index list for the JSON below: a count of 3 gives "0, 1, 2", matching the
            // order of the generators.
            list += (i ? ", " : "") + std::to_string(i);
        }
        T& table = root.AddComponent<T>();
        SetFields(table, R"({"_itemsGenerators": [)" + list + "]}", generators);
        // Applied after the generators and with no object list, so the caller's json can carry
        // plain values only.
        SetFields(table, json);
        root.SetActive(true);
        return table;
    }
    /// What each generator will make, generator by generator; empty for an idle one.
    static std::vector<std::vector<std::string>> Offers(const Table& table) {
        // A generator with no list and one with an empty list look the same here.
        std::vector<std::vector<std::string>> offers;
        for (const Ref<ItemsGenerator>& generator : table.GetItemsGenerators())
            offers.push_back(generator->ItemsToGenerate ? NamesOf(*generator->ItemsToGenerate)
                                                        : std::vector<std::string>{});
        return offers;
    }
    void Design(std::string_view json) { ASSERT_EQ(FromJson(GameSettings::RequireInstance(), json), ""); }
};

TEST_F(TablesTest, ASeparatedTableGivesEachGoodAGeneratorAndFillsTheRestWithOtherGoodsOfItsCategory) {
    struct Case {
        int trashCount;
        std::vector<size_t> amounts; ///< per generator: two apples, a pear, then two spare goods
    };
    // With no trash the two apples, the pear and the two spare kinds give 2, 1, 1, 1. A trash
    // count of 1 adds one good to each generator, giving 3, 2, 2, 2.
    const Case cases[] = {{0, {2, 1, 1, 1}}, {1, {3, 2, 2, 2}}};
    const std::set<std::string> spareGoods = {"Plum", "Kiwi", "Melon", "Grape"};
    auto& table = MakeTable<SeparatedGeneratorsTable>(4, R"({"_isRandomOrder": false})");
    for (const Case& c : cases) {
        // Both cases use the same table, so the second also shows that a new order replaces the
        // earlier one.
        table.InitWith(Goods({"Apple", "Pear", "Apple"}), c.trashCount);
        const auto offers = Offers(table);
        ASSERT_EQ(offers.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_EQ(offers[i].size(), c.amounts[i]) << c.trashCount << " generator " << i;
            EXPECT_EQ(std::set<std::string>(offers[i].begin(), offers[i].end()).size(), 1u) << "one kind each";
        }
        EXPECT_EQ(offers[0][0], "Apple");
        EXPECT_EQ(offers[1][0], "Pear");
        EXPECT_TRUE(spareGoods.contains(offers[2][0])) << offers[2][0];
        EXPECT_TRUE(spareGoods.contains(offers[3][0])) << offers[3][0];
        EXPECT_NE(offers[2][0], offers[3][0]);
    }
}

TEST_F(TablesTest, GeneratorsWithoutAGoodStayIdleAndInRandomOrderTheGoodsGoToTheLastGenerators) {
    // The order is left at its default here, which is the random one.
    auto& table = MakeTable<SeparatedGeneratorsTable>(4);
    table.InitWith(Goods({"Lemon", "Lemon"}), 0);
    EXPECT_EQ(Offers(table), (std::vector<std::vector<std::string>>{{}, {}, {}, {"Lemon", "Lemon"}}))
        << "no other vegetable to offer";
    int calledBack = 0;
    // Both generator delays are 0, so the wave finishes inside this call and the callback is
    // counted without a Step.
    table.GenerateItems(Callback<>(&table, [&] { ++calledBack; }));
    EXPECT_EQ(calledBack, 1);
    EXPECT_EQ(NamesOf(table.Items()), (std::vector<std::string>{"Lemon", "Lemon"}));
}

TEST_F(TablesTest, ASizeBasedTableOffersAtLeastItsCountOfEachSizeAndNeverFewerThanWanted) {
    auto& table = MakeTable<ItemsSizeBasedTable>(3, R"({"_isRandomOrder": false})");
    // One melon, one apple and six grapes. The first two are raised to the count for their size, 2
    // and 3, while the six grapes are offered as ordered.
    std::vector<Ref<Item>> order = Goods({"Melon", "Apple"});
    for (int i = 0; i < 6; ++i)
        order.push_back(&Template("Grape"));
    table.InitWith(order, -1);
    const auto offers = Offers(table);
    EXPECT_EQ(offers[0].size(), 2u) << "a big good wanted once";
    EXPECT_EQ(offers[1].size(), 3u) << "a good of the default size";
    EXPECT_EQ(offers[2].size(), 6u) << "a tiny good wanted six times";
    EXPECT_FLOAT_EQ(table.FirstTutorDelay(), 1.3f);

    auto& constant = MakeTable<ConstantItemsCountTable>(2, R"({"_isRandomOrder": false, "_generationItemsCount": 4})");
    // Here the least count is 4 for any size: five melons stay five, and the single apple is
    // raised to four.
    constant.InitWith(Goods({"Melon", "Melon", "Melon", "Melon", "Melon", "Apple"}), -1);
    EXPECT_EQ(Offers(constant)[0].size(), 5u);
    EXPECT_EQ(Offers(constant)[1].size(), 4u);
}

TEST_F(TablesTest, ATableWithTooFewGeneratorsReportsTheLevelAndOffersNothing) {
    GameSaveData::Instance().SetCurrentLevel(7);
    auto& table = MakeTable<SeparatedGeneratorsTable>(2);
    // Two kinds for two generators just fit. The order below has three kinds, one more than the
    // table can hold.
    table.InitWith(Goods({"Apple", "Pear", "Apple"}), 0);
    ASSERT_EQ(Offers(table), (std::vector<std::vector<std::string>>{{"Apple", "Apple"}, {"Pear"}}));

    // The message has to be announced before the call that logs it.
    log.Expect("Cannot init Stall table /w too many items! Level: 7");
    table.InitWith(Goods({"Apple", "Pear", "Plum"}), 0);
    EXPECT_EQ(Offers(table), (std::vector<std::vector<std::string>>{{}, {}})) << "the earlier goods are forgotten";
    int calledBack = 0;
    table.GenerateItems(Callback<>(&table, [&] { ++calledBack; }));
    Step();
    // The wave does not count as generated, yet its callback still comes, so callers must not take
    // the callback as proof that goods are there.
    EXPECT_FALSE(table.IsItemsGenerated());
    EXPECT_EQ(calledBack, 1) << "nothing waits for goods that never come";
}

TEST_F(TablesTest, ASingleGeneratorTableTopsTheOrderUpToTheSettingsMinimum) {
    struct Case {
        int minimum;
        size_t goods;
    };
    // Three ordered goods and a trash count of 2 make 5. A minimum of 60 lifts that to 60; a
    // minimum of 4 is already met, so 5 stay.
    for (const Case c : {Case{60, 60}, Case{4, 5}}) {
        // The minimum is set before InitWith, which works out the number of goods.
        Design(R"({"_minItemsCountForDays": )" + std::to_string(c.minimum) + "}");
        SingleGeneratorTable& table = *Resources::Instantiate("Counter").GetComponent<SingleGeneratorTable>();
        table.InitWith(Goods({"Apple", "Pear", "Apple"}), 2);
        ASSERT_EQ(table.GetItemsGenerators().size(), 1u);
        EXPECT_EQ(table.GetItemsGenerators()[0]->ItemsToGenerate->size(), c.goods) << c.minimum;
    }
}

TEST_F(TablesTest, ATableKeepsItsOwnBoxesInItsCopies) {
    SingleGeneratorTable& table = *Resources::Instantiate("BoxedCounter").GetComponent<SingleGeneratorTable>();
    ASSERT_EQ(table.CustomTargetBoxes().size(), 2u);
    for (const char* name : {"Left", "Right"}) {
        // The order of the list matters too: Left must be at 0 and Right at 1.
        const size_t index = std::string(name) == "Left" ? 0 : 1;
        TargetBox* box = table.CustomTargetBoxes()[index].Get();
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->Owner().Name(), name);
        EXPECT_EQ(box->GetTransform().Parent(), &table.GetTransform()) << "the copy's own box, not the template's";
    }
}

TEST_F(TablesTest, TheInputModeAndTheTablesFlagsDecideBetweenDragAndTap) {
    struct Case {
        const char* mode;
        const char* flags;
        bool tap;
    };
    // A table keeps the mode from the settings if its flag allows it and otherwise falls back to
    // the other one: Drag with dragging unavailable gives tap. Exactly one of the two is active in
    // each case.
    const Case cases[] = {
        {"Drag", R"({"_isDragInputAvailable": true})", false},
        {"Drag", R"({"_isDragInputAvailable": false})", true},
        {"Tap", R"({"_isTapInputAvailable": true})", true},
        {"Tap", R"({"_isTapInputAvailable": false})", false},
    };
    for (const Case& c : cases) {
        Design(std::string(R"({"_inputModuleType": ")") + c.mode + "\"}");
        auto& table = MakeTable<SeparatedGeneratorsTable>(1, c.flags);
        EXPECT_EQ(table.IsTapInputActive(), c.tap) << c.mode << " " << c.flags;
        EXPECT_EQ(table.IsDragInputActive(), !c.tap) << c.mode << " " << c.flags;
    }
}

TEST_F(TablesTest, ATableListensOnceToEachGeneratorHoweverOftenItIsInitialised) {
    auto& table = MakeTable<SeparatedGeneratorsTable>(2);
    table.InitWith(Goods({"Apple"}), 0);
    // This is a second way into the generator setup, so the table is set up three times by two
    // routes. An extra listener would have each good handled more than once.
    table.GeneratorsTutorialInit(Goods({"Apple"}));
    table.InitWith(Goods({"Pear"}), 0);
    for (const Ref<ItemsGenerator>& generator : table.GetItemsGenerators())
        EXPECT_EQ(generator->ItemGenerated.Count(), 1u);
}

TEST_F(TablesTest, AStallIsSetOutWithinTwoAndAHalfSecondsWithEveryGoodLyingOnItsTop) {
    ItemsSizeBasedTable& stall = *Resources::Instantiate("FruitStall").GetComponent<ItemsSizeBasedTable>();
    // One melon, four apples and six grapes make 11 wanted goods; the melon is topped up to two,
    // which gives the 12 checked below.
    std::vector<Ref<Item>> order = Goods({"Melon", "Apple", "Apple", "Apple", "Apple"});
    for (int i = 0; i < 6; ++i)
        order.push_back(&Template("Grape"));
    stall.InitWith(order, -1);
    // Stays at -1 if the callback never comes, which the check for a value above 0 then catches.
    double setOut = -1;
    const double start = world.Time();
    stall.GenerateItems(Callback<>(&stall, [&] { setOut = world.Time() - start; }));

    std::vector<size_t> counts;
    while (world.Time() - start < 2.5) {
        Step();
        counts.push_back(stall.Items().size());
    }
    EXPECT_EQ(counts.front(), 0u);
    // Counts the frames in which the table is partly filled. Goods that all appeared at once would
    // leave none.
    EXPECT_GT(std::ranges::count_if(counts, [](size_t n) { return n > 0 && n < 12; }), 30)
        << "the goods come over many frames";
    ASSERT_EQ(stall.Items().size(), 12u) << "two melons, four apples and six grapes";
    EXPECT_GT(setOut, 0);
    EXPECT_LT(setOut, 2.5);
    for (const Ref<Item>& good : stall.Items()) {
        const Vector3 at = good->GetTransform().Position();
        EXPECT_NEAR(at.y, 6.75f, 0.05f) << good->Name() << " lies on the top";
        EXPECT_LT(Magnitude(good->GetRigidbody()->Velocity()), 0.1f) << good->Name() << " has come to rest";
    }
}

TEST_F(TablesTest, ACounterOfSixtyGoodsIsSetOutWithinTwoAndAHalfSeconds) {
    Design(R"({"_minItemsCountForDays": 60})");
    SingleGeneratorTable& counter = *Resources::Instantiate("Counter").GetComponent<SingleGeneratorTable>();
    // Only two goods are ordered; the minimum of 60 fills up the rest.
    counter.InitWith(Goods({"Apple", "Pear"}), 0);
    bool setOut = false;
    counter.GenerateItems(Callback<>(&counter, [&] { setOut = true; }));
    StepSeconds(2.5);

    EXPECT_TRUE(setOut);
    const auto goods = counter.Items();
    ASSERT_EQ(goods.size(), 60u);
    float speed = 0;
    for (const Ref<Item>& good : goods) {
        const Vector3 at = good->GetTransform().Position();
        EXPECT_GT(at.y, 6.6f) << "on the top or on other goods";
        EXPECT_LT(std::abs(at.z), 4.0f);
        // Each good adds a sixtieth of its speed, so this is the mean. One good still rolling at 6
        // adds only 0.1 and does not fail the test.
        speed += Magnitude(good->GetRigidbody()->Velocity()) / float(goods.size());
    }
    EXPECT_LT(speed, 0.3f) << "the pile has settled";
}

TEST_F(TablesTest, LeavingALevelMidWaveStopsTheTableSoTheNextLevelGetsOnlyItsOwnGoods) {
    ItemsSizeBasedTable& stall = *Resources::Instantiate("FruitStall").GetComponent<ItemsSizeBasedTable>();
    stall.InitWith(Goods({"Apple", "Pear", "Grape"}), -1);
    int calledBack = 0;
    stall.GenerateItems(Callback<>(&stall, [&] { ++calledBack; }));
    StepSeconds(0.6);
    // These two asserts make sure the wave is cut off in the middle; with no goods or all of them
    // out, the checks below would prove little.
    ASSERT_GT(stall.Items().size(), 0u);
    ASSERT_LT(stall.Items().size(), 11u);

    // The refs are copied before the goods are destroyed, so the test can ask later whether each
    // is gone.
    const std::vector<Ref<Item>> oldGoods = stall.Items();
    stall.DestroyAllItems();
    // The 0 in place of -1 keeps the single kiwi from being topped up, so its generator makes
    // exactly one.
    stall.InitWith(Goods({"Kiwi"}), 0);
    stall.GenerateItems(Callback<>(&stall, [&] { ++calledBack; }));
    StepSeconds(2.5);
    EXPECT_EQ(calledBack, 1) << "only the new level's wave calls back";
    EXPECT_TRUE(std::ranges::none_of(oldGoods, [](const Ref<Item>& good) { return bool(good); }));
    // Counts items in the whole world, so an old good made late is found even if the stall does
    // not list it.
    EXPECT_EQ(world.FindAll<Item>().size(), stall.Items().size()) << "nothing of the old order was made later";
    EXPECT_EQ(NamesOf(stall.GetItemsGenerators()[0]->Items()), (std::vector<std::string>{"Kiwi"}));
}

} // namespace
