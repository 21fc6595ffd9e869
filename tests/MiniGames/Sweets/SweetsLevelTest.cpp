/*
 * Plays sweets and candy shovel orders from pouring to full boxes, and checks the box that the
 * customer gets and the choice of level for each setting. Play loads the table, lets the boxes
 * manager make boxes from the order and starts the level; TapWanted then collects what the order
 * asks for, and the partials and completions counters show what the manager reported. Pouring and
 * collecting take time, so the tests step the world before they look. The later tests call levels,
 * boxes and the draw of result goods directly, without Play.
 */
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/Boxes/CandiesTargetBox.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Tables/Table.h"
#include "MiniGames/BaseLevel.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/OldSortingLevel.h"
#include "MiniGames/Support/ShopWorld.h"
#include "MiniGames/Sweets/CandiesTable.h"
#include "MiniGames/Sweets/CandyShovelLevel.h"
#include "MiniGames/Sweets/SweetsSortingLevel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Setting = CustomersOrder::TargetSetting;

class SweetsLevelTest : public ShopWorld {
protected:
    /// Loads the part's table and boxes and starts its level the way the level flow does.
    void Play(const CustomersOrder& order) {
        level = LevelSetting::GetFor(order.Setting());
        level->PrepareInput();
        ASSERT_TRUE(tablesManager->InitTable(order.Setting(), false));
        table = tablesManager->GetTable();
        table->InitWith(GoodsOf(order), 0);
        // Unlike the sushi counter, the boxes are made here from the order, and they must exist
        // before the level is prepared with them.
        boxesManager->Init(order, false);
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        level->StartLevel(*table, boxesManager->Boxes());
        for (const Ref<TargetBox>& box : boxesManager->Boxes())
            box->PlayAnimateIn();
        level->LevelStarted();
        // Partials rise once for each finished box and completions once for the whole order; both
        // count only from here on.
        boxesManager->PartialTargetCompleted.Add(&*tablesManager, [this] { ++partials; });
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
    }
    /// Taps wanted goods of the table, as many of each as the order wants.
    void TapWanted(const CustomersOrder& order) {
        // Counts by id, so repeats add up: two candies and three lollipops become 2 and 3. A good
        // that is not in the order reads as 0 and is passed over.
        std::map<Guid, int> wanted;
        for (const Ref<Item>& good : GoodsOf(order))
            ++wanted[good->Id()];
        for (const Ref<Item>& good : table->Items())
            if (wanted[good->Id()] > 0) {
                --wanted[good->Id()];
                // Runs the collect action itself, so goods can be taken whichever input module
                // they carry. The action must be on every wanted good.
                good->TryGetModule<ExtendedCollectAction>()->DoThing();
                // A few steps between taps spread the collecting over time.
                Step(6);
            }
    }

    std::unique_ptr<BaseLevel> level;
    Ref<Table> table;
    int partials = 0;
    int completions = 0;
};

TEST_F(SweetsLevelTest, ASweetsOrderIsPouredTappedIntoItsBoxesAndCompleted) {
    const CustomersOrder order = Order(Setting::Sweets, {"Candy", "Lollipop", "Candy", "Lollipop", "Lollipop"});
    Play(order);
    // One box for each kind, not for each piece: five goods of two kinds make two boxes.
    ASSERT_EQ(boxesManager->BoxesCount(), 2);
    StepSeconds(2.5);

    ASSERT_TRUE(table->IsItemsGenerated());
    std::map<std::string, int> poured;
    for (const Ref<Item>& good : table->Items()) {
        ++poured[good->Name()];
        EXPECT_GT(good->GetTransform().Position().y, 6.4f) << good->Name() << " fell off the counter";
        EXPECT_NE(good->TryGetModule<SimpleTapModule>(), nullptr) << "the shipped settings play by tapping";
    }
    // The order names two kinds, so the other two poured are goods that nobody asked for.
    EXPECT_EQ(poured.size(), 4u) << "every generator pours a kind";
    EXPECT_GE(poured["Candy"], 5);
    EXPECT_GE(poured["Lollipop"], 5);

    TapWanted(order);
    StepSeconds(2);
    EXPECT_EQ(partials, 2);
    EXPECT_EQ(completions, 1);
    for (const Ref<TargetBox>& box : boxesManager->Boxes())
        EXPECT_EQ(box->ItemsLeft(), 0);

    // Read before the level ends, so the check holds whatever number was saved earlier.
    const int sorted = GameSaveData::Instance().CompletedSortingLevels();
    level->PrepareLevelToEnd();
    EXPECT_TRUE(level->IsLevelFinished());
    EXPECT_EQ(GameSaveData::Instance().CompletedSortingLevels(), sorted + 1);
}

TEST_F(SweetsLevelTest, TheCustomersBoxIsFilledFarOffScreenAndHoldsItsCandies) {
    const CustomersOrder order = Order(Setting::Sweets, {"Candy", "GummyBear"});
    Play(order);
    // The level makes and fills this box from the order alone; nothing has been tapped.
    TargetBox& box = level->GetBoxForCustomer(order, boxesManager->GetTransform(), {});
    EXPECT_NE(dynamic_cast<CandiesTargetBox*>(&box), nullptr);
    EXPECT_EQ(box.GetTransform().LocalPosition(), BaseLevel::OrderFakeBoxPosition);
    StepSeconds(2);

    ItemsGenerator& generator = *level->FinalOrderGenerator();
    // Eleven is the FinalOrderItemsCount of the sweets level, however few goods the order has.
    ASSERT_EQ(generator.Items().size(), 11u);
    EXPECT_FALSE(generator.ItemsViewVariantsEnabled());
    // The box stands far away, so the candies are measured from the box and not from the world's
    // origin.
    const Vector3 floor = box.GetTransform().Position();
    for (const Ref<Item>& candy : generator.Items()) {
        const Vector3 at = candy->GetTransform().Position() - floor;
        EXPECT_GT(at.y, 0.0f) << "a candy fell through the box";
        EXPECT_LT(std::abs(at.x), 0.7f);
        EXPECT_LT(std::abs(at.z), 0.7f);
    }
    // Until this call the candies are moved by physics; freezing makes them kinematic so that they
    // keep their heap.
    level->FreezeFinalOrderItems();
    EXPECT_TRUE(generator.Items().front()->GetRigidbody()->IsKinematic());
}

TEST_F(SweetsLevelTest, TheCandyShovelHeapsTheWholeOrderOnOneGeneratorAndOthersOnTheRest) {
    std::vector<const char*> names(30, "Candy");
    std::vector<CatalogueGood> goods;
    for (const char* name : names)
        goods.push_back(&Good(name));
    const CustomersOrder order(Setting::CandyShovel, OrdersCategory::Sweets, goods,
                               CustomersOrder::SortMode::OneItemOneBox, std::nullopt);
    Play(order);
    EXPECT_EQ(level->UIType(), UIContainerType::Scales);
    StepSeconds(2.5);

    std::map<std::string, int> poured;
    for (const Ref<Item>& good : table->Items())
        ++poured[good->Name()];
    // Exactly the thirty ordered, where the sweets counter only promises a minimum; one further
    // kind makes up the rest of the heap.
    EXPECT_EQ(poured["Candy"], 30);
    EXPECT_EQ(poured.size(), 2u);
    TapWanted(order);
    StepSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SweetsLevelTest, WithDragInputTheGoodsAreNotMadeTapped) {
    // FromJson returns an error text, so an empty one means success. The setting must change
    // before Play, because it decides which module the goods are given.
    ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
    Play(Order(Setting::Sweets, {"Candy", "Lollipop"}));
    StepSeconds(2.5);
    ASSERT_FALSE(table->Items().empty());
    for (const Ref<Item>& good : table->Items())
        EXPECT_EQ(good->TryGetModule<SimpleTapModule>(), nullptr);
}

TEST_F(SweetsLevelTest, TheCandiesBoxShowsSmallCopiesOfTheCollectedCandiesAtOnceWithoutDelay) {
    const CustomersOrder order = Order(Setting::Sweets, {"Candy"});
    // A level built directly is enough here: making a result box needs no table and no start.
    SweetsSortingLevel sweets;
    // A cast to a reference throws when the box is of another type, which fails the test at once.
    auto& box = dynamic_cast<CandiesTargetBox&>(sweets.CreateBoxForResultScreen(boxesManager->GetTransform(), order));
    std::vector<Ref<Item>> collected;
    for (const char* name : {"Candy", "Lollipop"})
        collected.push_back(Resources::Instantiate(name).GetComponent<Item>());
    // Copies are added behind the existing children, so the first one is the child at this index.
    const size_t before = box.GetTransform().ChildCount();
    // With a delay of 0 the copies must be there on return, as no step is made before the check.
    box.PrepareBoxForCustomer(collected, 0);
    ASSERT_EQ(box.GetTransform().ChildCount(), before + 2);
    EXPECT_EQ(box.GetTransform().Child(before).LocalScale(), Vector3(CandiesTargetBox::CandyScale));
}

TEST(LevelSettingTest, MakesANewLevelOfTheOrdersKind) {
    struct Row {
        // Kept as an int so that a row can hold 99, which has no level of its own and falls back
        // to old_sort.
        int setting;
        std::string tracking;
        UIContainerType ui;
    };
    const Row rows[] = {
        {int(Setting::Sweets), "sweets", UIContainerType::Jointed},
        {int(Setting::CandyShovel), "candy_shovel", UIContainerType::Scales},
        {int(Setting::BaseBoxes), "old_sort", UIContainerType::Jointed},
        {99, "old_sort", UIContainerType::Jointed},
    };
    for (const Row& row : rows) {
        std::unique_ptr<BaseLevel> first = LevelSetting::GetFor(Setting(row.setting));
        std::unique_ptr<BaseLevel> second = LevelSetting::GetFor(Setting(row.setting));
        EXPECT_EQ(first->TrackingName(), row.tracking) << row.setting;
        EXPECT_EQ(first->UIType(), row.ui) << row.setting;
        // Both levels are alive here, so different addresses prove that each call makes a new one.
        EXPECT_NE(first.get(), second.get());
    }
    EXPECT_EQ(SweetsSortingLevel().LidRotation(), Vector3(0, -140, 0));
    EXPECT_EQ(SweetsSortingLevel().FinalOrderItemsCount(), 11);
    EXPECT_EQ(OldSortingLevel().FinalOrderItemsCount(), 10);
}

TEST_F(SweetsLevelTest, ResultBoxGoodsAreWholeCopiesOfTheSamplesThenDistinctOnesAtRandom) {
    const std::vector<Ref<Item>> samples = {&Good("Candy"), &Good("Lollipop")};
    const std::vector<Ref<Item>> drawn = BaseLevel::DrawFinalOrderItems(samples, 7);
    ASSERT_EQ(drawn.size(), 7u);
    // Seven goods from two samples are three whole rounds in sample order, which fill the first
    // six, and one drawn at random.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(drawn[i], samples[i % 2]);
    EXPECT_TRUE(drawn[6] == samples[0] || drawn[6] == samples[1]);
    // Two goods from two samples must be one of each.
    const std::vector<Ref<Item>> few = BaseLevel::DrawFinalOrderItems(samples, 2);
    EXPECT_NE(few[0], few[1]) << "the rest is drawn without repeats";
}

} // namespace
