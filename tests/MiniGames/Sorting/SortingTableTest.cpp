/*
 * Tests of the shipped sorting table, from choosing a set-up to collecting the goods. InitWith
 * picks the set-up and decides how many goods each generator pours and each crate awaits;
 * GenerateItems then pours them over time, so tests step the world before looking at them. The
 * first session is a tutorial with a fixed set-up and fixed counts, and a played count in the save
 * leads to the drawn ones. A spoiled pair also brings insects, whose number comes from the shared
 * settings and must be set before InitWith.
 */
#include "MiniGames/Sorting/SortingTable.h"

#include "Customers/Insect.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Input/Processors/MagnetDragProcessor.h"
#include "Input/QyInputManager.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/InputModules/DragWithinRoomModule.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Sorting/SortingBox.h"
#include "MiniGames/Sorting/SortingLevel.h"
#include "MiniGames/Support/ShopWorld.h"
#include "UI/Tutorials/TapTutorialTableModule.h"
#include "Utilities/Components/Area.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Setting = CustomersOrder::TargetSetting;

/// The shipped sorting table, on its own, with the shipped catalogue and settings.
class SortingTableTest : public ShopWorld {
protected:
    // The caller destroys the table and steps once before making another, so that two do not stand
    // in the same place.
    SortingTable& NewTable() {
        SceneObject& object = Resources::Instantiate("templates/tables/SortingTable");
        return *object.GetComponent<SortingTable>();
    }
    static std::vector<Ref<Item>> Goods(std::initializer_list<const char*> names) {
        std::vector<Ref<Item>> goods;
        for (const char* name : names)
            goods.push_back(&Good(name));
        return goods;
    }
    /// The index of the one set-up whose root is on.
    static int ActiveSetup(const SortingTable& table) {
        // Stays -1 when no set-up is on. When several are on the test fails, but the search goes
        // on and returns the last of them.
        int active = -1;
        for (size_t i = 0; i < table.Setups().size(); ++i)
            if (table.Setups()[i].Root->ActiveSelf()) {
                EXPECT_EQ(active, -1) << "two set-ups are on";
                active = int(i);
            }
        return active;
    }
    static std::vector<Insect*> InsectsOf(const SortingTable& table) {
        return table.Owner().GetComponentsInChildren<Insect>(false);
    }
    // Writes into the shared settings, so it affects every table initialised after it in the same
    // test. Insects(true, 3, 5) turns them on with a range of x = 3 to y = 5. A failed ASSERT here
    // leaves only this helper, not the test that called it.
    static void Insects(bool enabled, int from, int to) {
        ASSERT_EQ(FromJson(*GameSettings::Instance(), std::string(R"({"_isInsectsEnabled": )") +
                                                          (enabled ? "true" : "false") +
                                                          R"(, "_insectsSortingCount": {"x": )" + std::to_string(from) +
                                                          R"(, "y": )" + std::to_string(to) + "}}"),
                  "");
    }
};

TEST_F(SortingTableTest, TheFirstSortingLevelAlwaysPlaysTheFirstSetUpWithSevenOfEachKindPerGenerator) {
    // A precondition: the save must not count any sorting level as played, or the fixed counts
    // below would not apply.
    ASSERT_TRUE(SortingLevel::IsTutorialSession());
    // Repeated, since a single round could hit the first set-up by chance.
    for (int round = 0; round < 4; ++round) {
        SortingTable& table = NewTable();
        const std::vector<Ref<Item>> kinds = Goods({"Apple", "Banana"});
        table.InitWith(kinds, 3);
        EXPECT_EQ(ActiveSetup(table), 0);
        EXPECT_FALSE(table.IsSpoiledSorting());
        ASSERT_EQ(table.GetItemsGenerators().size(), 2u);
        // Both kinds come from every generator, so each pours twice the count for one kind.
        for (const Ref<ItemsGenerator>& generator : table.GetItemsGenerators())
            EXPECT_EQ(generator->ItemsToGenerate->size(), 2u * SortingTable::TutorialItemsCount);
        ASSERT_EQ(table.CustomBoxes().size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            TargetBox& box = *table.CustomBoxes()[i];
            EXPECT_NE(dynamic_cast<SortingBox*>(&box), nullptr);
            // A crate awaits its kind from both generators, which is again twice the count.
            EXPECT_EQ(box.ItemsLeft(), 2 * SortingTable::TutorialItemsCount);
            // Crates follow the order of the kinds given to InitWith; the spoiled tests rely on
            // this when they pick a crate by index.
            EXPECT_EQ(box.TargetItems().front()->Id(), kinds[i]->Id());
        }
        Destroy(table.Owner());
        Step();
    }
}

TEST_F(SortingTableTest, LaterLevelsChooseTheSetUpOfTheirKindCountAndMultiplyEveryKindWithinItsRange) {
    // One played level ends the tutorial session. It has to be set before the tables are
    // initialised.
    GameSaveData::Instance().SetSortingPlayedCount(1);
    struct Row {
        std::initializer_list<const char*> kinds;
        Vector2Int range;
    };
    // The ranges are read from the settings, so the test still holds when they are tuned. Both of
    // their ends are allowed.
    const GameSettings& settings = GameSettings::RequireInstance();
    const Row rows[] = {
        {{"Apple", "Banana"}, settings.SortingMultiplicationForTwo()},
        {{"Carrot", "Tomato", "Cucumber"}, settings.SortingMultiplicationForThree()},
        {{"Apple", "Banana", "Orange", "Lemon"}, settings.SortingMultiplicationForFour()},
    };
    for (const Row& row : rows) {
        const std::vector<Ref<Item>> kinds = Goods(row.kinds);
        std::set<int> multipliers;
        for (int round = 0; round < 12; ++round) {
            SortingTable& table = NewTable();
            table.InitWith(kinds, 0);
            const int setup = ActiveSetup(table);
            ASSERT_GE(setup, 0);
            EXPECT_EQ(table.Setups()[size_t(setup)].Boxes.size(), kinds.size());
            ASSERT_EQ(table.GetItemsGenerators().size(), kinds.size());
            const size_t poured = table.GetItemsGenerators().front()->ItemsToGenerate->size();
            // Checked before the division, which would otherwise hide an uneven share. Three kinds
            // and 15 goods, for instance, mean a multiplier of 5.
            ASSERT_EQ(poured % kinds.size(), 0u);
            const int multiplier = int(poured / kinds.size());
            EXPECT_GE(multiplier, row.range.x);
            EXPECT_LE(multiplier, row.range.y);
            multipliers.insert(multiplier);
            std::map<Guid, int> perKind;
            // The multiplier came from the first generator, while the kinds are counted in the
            // last, so both ends of the list are looked at.
            for (const Ref<Item>& good : *table.GetItemsGenerators().back()->ItemsToGenerate)
                ++perKind[good->Id()];
            EXPECT_EQ(perKind.size(), kinds.size()) << "every generator pours every kind";
            // There are as many generators as kinds, and each pours the multiplier of every kind.
            // With three kinds and a multiplier of 5, each crate awaits 3 * 5 = 15.
            for (const Ref<TargetBox>& box : table.CustomBoxes())
                EXPECT_EQ(box->ItemsLeft(), int(kinds.size()) * multiplier);
            Destroy(table.Owner());
            Step();
        }
        // Relies on chance and on ranges wider than one value. Between two equally likely values,
        // twelve equal draws would come up about once in 2048 runs.
        EXPECT_GT(multipliers.size(), 1u) << "the multiplier is drawn";
    }
}

TEST_F(SortingTableTest, ASpoiledSortingFillsBothCratesWithInsectsThatMoveToTheSpoiledCrateOnceItIsFull) {
    // Set before the table is initialised, because that is when the insects are made.
    Insects(true, 3, 5);
    SortingTable& table = NewTable();
    // The spoiled kind comes second, so its crate is the one at index 1.
    const std::vector<Ref<Item>> pair = Goods({"Apple", "SpoiledApple"});
    table.InitWith(pair, 0);
    ASSERT_TRUE(table.IsSpoiledSorting());
    EXPECT_EQ(table.SpoiledItemId(), pair[1]->Id());

    const std::vector<Insect*> insects = InsectsOf(table);
    ASSERT_TRUE(table.InsectsToMove().has_value());
    const size_t moving = table.InsectsToMove()->size();
    EXPECT_GE(moving, 3u);
    EXPECT_LE(moving, 5u);
    // Two groups are drawn separately, each of 3 to 5 insects. If 4 of them are to move, the table
    // holds 7 to 9 in all.
    EXPECT_GE(insects.size(), moving + 3);
    EXPECT_LE(insects.size(), moving + 5);
    Area* spoiled = table.SpoiledArea();
    ASSERT_NE(spoiled, nullptr);
    // Those that will move start outside the spoiled area; otherwise the change checked below
    // would prove nothing.
    for (const Ref<Insect>& insect : *table.InsectsToMove())
        EXPECT_NE(insect->GetArea(), spoiled);

    TargetBox& spoiledBox = *table.CustomBoxes()[1];
    // The crate is completed directly instead of being filled good by good. The insects must get
    // their new area within this call, before any step.
    spoiledBox.CompleteCollection();
    for (const Ref<Insect>& insect : *table.InsectsToMove()) {
        EXPECT_EQ(insect->GetArea(), spoiled);
        EXPECT_TRUE(insect->IsMoving());
    }
    // The new area is assigned at once, but the insects still have to travel there, so their
    // positions are checked only much later.
    StepSeconds(12);
    const Vector3 crate = spoiledBox.GetTransform().Position();
    // Half the area's depth along z, with a small margin for an insect that stands right on the
    // edge.
    const float reach = spoiled->Size().z / 2 + 0.05f;
    for (const Ref<Insect>& insect : *table.InsectsToMove()) {
        const Vector3 at = insect->GetTransform().Position();
        EXPECT_LT(std::abs(at.z - crate.z), reach) << "an insect did not reach the spoiled crate";
        EXPECT_GT(at.y, crate.y) << "an insect sank into the table";
    }
}

TEST_F(SortingTableTest, ASpoiledSortingWithoutInsectsSpawnsNone) {
    struct Row {
        bool enabled;
        int to;
        bool listed;
    };
    // An optional list that has a value does not mean there are insects. With insects turned off
    // the list is there while none are spawned; with a count of 0 there is no list at all.
    for (const Row& row : {Row{false, 5, true}, Row{true, 0, false}}) {
        Insects(row.enabled, 0, row.to);
        SortingTable& table = NewTable();
        table.InitWith(Goods({"Banana", "SpoiledBanana"}), 0);
        EXPECT_TRUE(table.IsSpoiledSorting());
        EXPECT_TRUE(InsectsOf(table).empty());
        EXPECT_EQ(table.InsectsToMove().has_value(), row.listed);
        Destroy(table.Owner());
        Step();
    }
    // Two sound kinds make a plain sorting, and the spoiled id is then empty.
    SortingTable& plain = NewTable();
    plain.InitWith(Goods({"Banana", "Apple"}), 0);
    EXPECT_FALSE(plain.IsSpoiledSorting());
    EXPECT_TRUE(plain.SpoiledItemId().IsEmpty());
}

TEST_F(SortingTableTest, PouredGoodsAreDraggedAndTheSpoiledOnesGiveOffTheirWhiff) {
    SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    Insects(false, 0, 0);
    SortingTable& table = NewTable();
    const std::vector<Ref<Item>> pair = Goods({"Pear", "SpoiledPear"});
    table.InitWith(pair, 0);
    // Counts the calls, so a callback run once for each generator instead of once for the table
    // would show.
    int done = 0;
    table.GenerateItems(Callback<>(&table, [&] { ++done; }));
    StepSeconds(3);
    EXPECT_EQ(done, 1);
    // Two generators pour two kinds each, which makes four times the count for one kind.
    ASSERT_EQ(table.Items().size(), 4u * SortingTable::TutorialItemsCount);
    for (const Ref<Item>& good : table.Items()) {
        EXPECT_NE(good->TryGetModule<DragWithinRoomModule>(), nullptr);
        // The whiff is found by the name of a child object, so renaming that effect breaks this
        // check.
        const bool whiff = good->GetTransform().Find("VfxSpoiledStink") != nullptr;
        EXPECT_EQ(whiff, good->Id() == pair[1]->Id()) << good->Name();
        EXPECT_GT(good->GetTransform().Position().y, 6.4f) << good->Name() << " fell off the table";
    }
    EXPECT_NE(dynamic_cast<TapTutorialTableModule*>(table.TutorialModule()), nullptr);
    // Asking twice gives the same module, so it is made once and kept.
    EXPECT_EQ(table.TutorialModule(), table.TutorialModule());
}

TEST_F(SortingTableTest, AnUninitialisedTableCallsBackAtOnce) {
    SortingTable& table = NewTable();
    int done = 0;
    // Without InitWith there is nothing to pour, but the callback still has to come, and before
    // the call returns, or a caller waiting for it would hang.
    table.GenerateItems(Callback<>(&table, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(table.Items().empty());
    EXPECT_EQ(table.GenerationLayer(), 0);
}

TEST_F(SortingTableTest, TheFirstDragIsAnnouncedOnce) {
    SortingTable& table = NewTable();
    table.InitWith(Goods({"Apple", "Banana"}), 0);
    table.GenerateItems({});
    StepSeconds(2);
    int raised = 0;
    table.FirstItemDrag.Add(&table, [&] { ++raised; });
    PointerEvent event;
    // Every good is dragged and let go in turn, so each drag after the first is a chance to
    // announce wrongly.
    for (const Ref<Item>& good : table.Items()) {
        good->DragBegan.Raise(*good, event);
        good->DragEnded.Raise(*good, event);
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(SortingTableTest, AGoodLetGoOverItsCrateKeepsTheCratesSizeInsteadOfRegrowing) {
    SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    SortingTable& table = NewTable();
    table.InitWith(Goods({"Apple", "Banana"}), 0);
    table.GenerateItems({});
    StepSeconds(2);
    TargetBox& crate = *table.CustomBoxes().front();
    crate.SetAutoCatchItems(true);
    Item* apple = nullptr;
    // No break is needed: any good of the crate's kind will do, and the loop keeps the last one
    // found.
    for (const Ref<Item>& good : table.Items())
        if (good->Id() == crate.TargetItems().front()->Id())
            apple = good.Get();
    ASSERT_NE(apple, nullptr);
    // Read before the magnet takes hold, since carrying may change the size. It is the world
    // scale, so it can be compared after the good has changed its parent.
    const float tableScale = apple->GetTransform().LossyScale().x;

    MagnetDragProcessor magnet;
    magnet.Init();
    magnet.Grab(*apple->GetRigidbody(), apple->GetTransform().Position(), apple->GetTransform().Position());
    const Vector3 over = crate.GetTransform().Position() + Vector3(0, 2.5f, 0);
    for (int i = 0; i < 90; ++i) {
        // The magnet carries a good shifted along x from the point it is given, so the shift is
        // taken off to bring the good over the middle of the crate.
        magnet.Move(over - Vector3(MagnetDragProcessor::GrabberShiftX, 0, 0));
        Step();
    }
    // Released first and stepped afterwards, so the good falls into the crate while the magnet is
    // still set up. A regrowth begun by the release would show in that time.
    magnet.Free();
    StepSeconds(1.5);
    magnet.Deinit();

    ASSERT_TRUE(apple->IsCollected());
    // The size in the crate is the size on the table times the crate's own factor. A good that had
    // grown back would have the table's size instead.
    EXPECT_NEAR(apple->GetTransform().LossyScale().x, tableScale * crate.CollectiblesScale(), 0.05f);
}

TEST_F(SortingTableTest, AGoodThatSettlesInAFullCrateIsThrownBackOntoTheCloth) {
    SortingTable& table = NewTable();
    table.InitWith(Goods({"Apple", "Banana"}), 0);
    table.GenerateItems({});
    StepSeconds(2);
    TargetBox& full = *table.CustomBoxes().front();
    // The first crate is closed by hand; the banana chosen below belongs to the other one, so this
    // crate can never collect it.
    full.CompleteCollection();
    Item* banana = nullptr;
    for (const Ref<Item>& good : table.Items())
        if (good->Id() == table.CustomBoxes().back()->TargetItems().front()->Id())
            banana = good.Get();
    ASSERT_NE(banana, nullptr);
    const Vector3 crate = full.GetTransform().Position();
    // Speed left over from pouring is removed, so the good drops straight into the crate instead
    // of drifting past it.
    banana->GetRigidbody()->SetVelocity(Vector3(0));
    banana->GetTransform().SetPosition(crate + Vector3(0, 0.5f, 0));
    StepSeconds(3);

    const Vector3 at = banana->GetTransform().Position();
    EXPECT_FALSE(banana->IsCollected());
    // The larger of the two distances counts, so leaving the crate along one axis is enough: 0.1
    // along x and 1.2 along z gives 1.2 and passes.
    EXPECT_GT(std::max(std::abs(at.x - crate.x), std::abs(at.z - crate.z)), 0.8f)
        << "the good still lies in the full crate, out of every finger's reach";
    EXPECT_GT(at.y, crate.y - 0.1f) << "it was thrown off the counter";
}

TEST_F(SortingTableTest, TheCratePullsGoodsDownAsWellAsIn) {
    SortingTable& table = NewTable();
    table.InitWith(Goods({"Apple", "Banana"}), 0);
    // The cast to a reference throws if the crate is of another type, so the test fails here and
    // does not go on with a wrong box.
    SortingBox& box = dynamic_cast<SortingBox&>(*table.CustomBoxes().front());
    // The pull has no sideways part by itself, only the extra one down along negative y.
    EXPECT_EQ(box.GetSuckingVector(), Vector3(0, -SortingBox::ExtraDownPull, 0));
}

} // namespace
