/*
 * Plays the find-the-pair game on a real table without a finger: Play lays out an order, Pick
 * finds matching and differing boxes, and Tap raises the event that a box sends when touched. The
 * checker then opens and closes boxes, removes pairs and reports completion, which the fixture
 * counts. Further tests cover the set-up error, the tutorial hint, the customer's result and the
 * menu board. Waits and flights need stepped time, while the selection and the score change within
 * the tap itself.
 */
#include "MiniGames/BoxPairs/BoxPairsLevel.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Item.h"
#include "Items/Modules/Data/BoxPairsSizeDataModule.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"
#include "MiniGames/BoxPairs/BoxPairsGenerator.h"
#include "MiniGames/BoxPairs/BoxPairsTable.h"
#include "MiniGames/BoxPairs/BoxPairsTargetChecker.h"
#include "MiniGames/BoxPairs/HorrorBoxPairsLevel.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "UI/MenuBoard/Composers/BoxPairsMenuComposer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ranges>
#include <set>
#include <stdexcept>

namespace {

using Setting = CustomersOrder::TargetSetting;

class BoxPairsLevelTest : public ShopWorld {
protected:
    /// Loads the part's table and its checker and lays the boxes out, the way the level flow does.
    void Play(const CustomersOrder& order) {
        level = LevelSetting::GetFor(order.Setting());
        // The fatal assertions need a function that returns void, which is why the level, table
        // and checker are left in fields instead of being returned.
        ASSERT_TRUE(tablesManager->InitTable(order.Setting(), false));
        table = dynamic_cast<BoxPairsTable*>(tablesManager->GetTable());
        ASSERT_NE(table.Get(), nullptr);
        // InitWith looks for the checker among the table's custom boxes, so they must be in place
        // by now. The 3 is the trash count, which this kind of table does not turn into extra
        // goods.
        table->InitWith(GoodsOf(order), 3);
        boxesManager->ManualInitBoxes(order, table->CustomBoxes());
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        // Subscribed before the first tap, so that no completion is missed.
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
        checker = table->TargetChecker();
        Step(1);
    }
    // Boxes still on the table, in the generator's order. A destroyed item leaves an empty
    // reference behind, which is skipped, so the list gets shorter as pairs are found.
    std::vector<BoxPairsContainer*> Boxes() const {
        std::vector<BoxPairsContainer*> boxes;
        for (const Ref<Item>& item : table->Generator()->Items())
            if (Item* live = item.Get())
                boxes.push_back(live->TryGetModule<BoxPairsContainer>());
        return boxes;
    }
    /// The first two boxes that hide the same good, and one box that hides another.
    struct Picks {
        BoxPairsContainer* first;
        BoxPairsContainer* twin;
        BoxPairsContainer* other;
    };
    // Compares each later box with the first one and keeps the earliest hit of either sort. For
    // hidden goods A, B, A, B it gives boxes 0, 2 and 1. There must be at least one box, and other
    // stays null when a single kind is left.
    Picks Pick() const {
        const auto boxes = Boxes();
        Picks picks{boxes[0], nullptr, nullptr};
        for (BoxPairsContainer* box : boxes | std::views::drop(1)) {
            if (Item::Comparer(box->TargetItem, picks.first->TargetItem))
                picks.twin = picks.twin ? picks.twin : box;
            else
                picks.other = picks.other ? picks.other : box;
        }
        return picks;
    }
    // Raises the box's own event, so no camera, ray or input manager takes part.
    void Tap(BoxPairsContainer& box) { box.Tapped.Raise(box); }

    std::unique_ptr<BaseLevel> level;
    Ref<BoxPairsTable> table;
    Ref<BoxPairsTargetChecker> checker;
    int completions = 0;
};

TEST_F(BoxPairsLevelTest, EveryGoodIsHiddenTwiceInAFullGridOfTwoRows) {
    const std::vector<std::vector<const char*>> orders = {
        {"TeddyBear"},
        {"TeddyBear", "ToyCar", "RubberDuck"},
        {"TeddyBear", "ToyCar", "RubberDuck", "ToyRobot", "SpinningTop"},
    };
    for (const auto& names : orders) {
        SCOPED_TRACE(names.size());
        Play(Order(Setting::BoxPairs, names, CustomersOrder::SortMode::ManualBoxesInit));
        const auto boxes = Boxes();
        // The two parts of the cell size are crossed here: x is the distance between the rows,
        // along z, and y is the distance between the columns, along x.
        const Vector2 cell = table->Generator()->GridCellSize();
        ASSERT_EQ(boxes.size(), names.size() * 2) << "no filler goods, whatever the trash count";
        std::map<std::string, int> hidden;
        std::set<std::pair<int, int>> cells;
        for (BoxPairsContainer* box : boxes) {
            ++hidden[box->TargetItem->Name()];
            const Vector3 at = box->GetTransform().LocalPosition();
            EXPECT_EQ(box->Side, at.z > 0 ? 0 : 1) << "side 0 is the row at positive z";
            EXPECT_FLOAT_EQ(std::abs(at.z), cell.x * 0.5f);
            // Turns a centred position into a column number counted from 0. With three goods the
            // shift is (3 - 1) * 0.5 = 1, so boxes at -cell.y, 0 and +cell.y become columns 0, 1
            // and 2.
            const float column = at.x / cell.y + float(names.size() - 1) * 0.5f;
            EXPECT_NEAR(column, std::round(column), 1e-4f) << "columns are a whole cell apart";
            EXPECT_GE(std::lround(column), 0);
            EXPECT_LT(std::lround(column), long(names.size()));
            // A set drops repeats, so two boxes in one cell would make it smaller than the list of
            // boxes.
            cells.insert({int(std::lround(column)), box->Side});
            EXPECT_TRUE(box->TargetItem->IsKinematic()) << "posed goods rest still in their boxes";
            EXPECT_EQ(box->TargetItem->GetTransform().Parent(), &box->GetTransform());
        }
        EXPECT_EQ(cells.size(), boxes.size()) << "no two boxes share a cell";
        for (const auto& [name, count] : hidden)
            EXPECT_EQ(count, 2) << name;
        // The next order is laid out in the same shop, so the old boxes are removed first and a
        // frame is run before Play is called again.
        table->DestroyAllItems();
        Step(1);
    }
}

TEST_F(BoxPairsLevelTest, TappingTheSameBoxTwiceClosesItAndClearsTheSelection) {
    Play(Order(Setting::BoxPairs, {"TeddyBear", "ToyCar"}, CustomersOrder::SortMode::ManualBoxesInit));
    BoxPairsContainer& box = *Boxes()[0];
    Tap(box);
    EXPECT_TRUE(box.IsOpen);
    EXPECT_EQ(checker->SelectedContainer(), &box);
    Tap(box);
    EXPECT_FALSE(box.IsOpen);
    EXPECT_EQ(checker->SelectedContainer(), nullptr);
    EXPECT_TRUE(checker->OpenContainers().empty());
}

TEST_F(BoxPairsLevelTest, AWrongPairStaysOpenForASecondUnlessTheNextTapClosesItAtOnce) {
    Play(Order(Setting::BoxPairs, {"TeddyBear", "ToyCar", "RubberDuck"}, CustomersOrder::SortMode::ManualBoxesInit));
    const Picks picks = Pick();
    ASSERT_NE(picks.other, nullptr);
    Tap(*picks.first);
    Tap(*picks.other);
    EXPECT_TRUE(picks.first->IsOpen && picks.other->IsOpen);
    EXPECT_EQ(checker->SelectedContainer(), nullptr);
    // The checks at 0.9 and 1.1 seconds enclose the one second wait without relying on the exact
    // frame in which it ends.
    StepSeconds(0.9f);
    EXPECT_TRUE(picks.first->IsOpen && picks.other->IsOpen);
    StepSeconds(0.2f);
    EXPECT_FALSE(picks.first->IsOpen || picks.other->IsOpen) << "both close after a second";

    Tap(*picks.first);
    Tap(*picks.other);
    StepSeconds(0.5f);
    // The twin is a third box here, so its tap both ends the wait for the wrong pair and begins a
    // new selection.
    Tap(*picks.twin);
    EXPECT_FALSE(picks.first->IsOpen || picks.other->IsOpen) << "a tap during the wait closes them at once";
    EXPECT_TRUE(picks.twin->IsOpen);
    EXPECT_EQ(checker->SelectedContainer(), picks.twin);
    // Together with the half second above this is 1.7 seconds after the wrong pair, well past the
    // moment when the cancelled wait would have ended.
    StepSeconds(1.2f);
    EXPECT_TRUE(picks.twin->IsOpen) << "the cancelled wait closes nothing later";
}

TEST_F(BoxPairsLevelTest, ARightPairLeavesTheTableAndTheLastPairCompletesTheLevel) {
    Play(Order(Setting::BoxPairs, {"TeddyBear", "ToyCar"}, CustomersOrder::SortMode::ManualBoxesInit));
    Picks picks = Pick();
    // References are taken before the taps because the boxes are destroyed later. They then turn
    // empty and can still be tested, which the plain pointers in picks cannot.
    Ref<SceneObject> first = &picks.first->Owner();
    Ref<SceneObject> twin = &picks.twin->Owner();
    Tap(*picks.first);
    Tap(*picks.twin);
    EXPECT_FALSE(picks.first->IsCollected()) << "only the second box of a pair is marked";
    EXPECT_TRUE(picks.twin->IsCollected());
    // The checker counts pairs, not boxes: two boxes opened, one collected.
    EXPECT_EQ(checker->ItemsCollected(), 1);
    EXPECT_EQ(completions, 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(first) << "found boxes fly off and are destroyed";
    EXPECT_FALSE(twin);

    // Picks anew, since the old pointers lead to destroyed boxes. Just one pair is left, so other
    // is null this time.
    picks = Pick();
    Tap(*picks.first);
    Tap(*picks.twin);
    EXPECT_EQ(checker->ItemsLeft(), 0);
    // No time is stepped after the last tap: completion is reported at once and does not wait for
    // the boxes to fly off.
    EXPECT_EQ(completions, 1);
}

TEST_F(BoxPairsLevelTest, ATableWithoutItsCheckerFailsToSetUp) {
    ASSERT_TRUE(tablesManager->InitTable(Setting::BoxPairs, false));
    auto* pairs = dynamic_cast<BoxPairsTable*>(tablesManager->GetTable());
    ASSERT_NE(pairs, nullptr);
    // The checker is one of the custom boxes, so emptying the list before InitWith takes it away
    // from the table.
    pairs->CustomBoxes().clear();
    const CustomersOrder order = Order(Setting::BoxPairs, {"TeddyBear"}, CustomersOrder::SortMode::ManualBoxesInit);
    try {
        pairs->InitWith(GoodsOf(order), 0);
        FAIL() << "no error";
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "BoxPairsTable: Set up BoxPairsTargetChecker as a CustomBox!");
    }
}

TEST_F(BoxPairsLevelTest, TheHintPointsAtTheSelectedBoxsTwinAndStopsAfterTheFirstPair) {
    GameSaveData::Instance().Tutorial().FirstBoxPairsTap = true;
    Play(Order(Setting::BoxPairs, {"TeddyBear", "ToyCar"}, CustomersOrder::SortMode::ManualBoxesInit));
    ASSERT_NE(table->TutorialModule(), nullptr);
    // With nothing selected the hint points at the first box. Once that box is open, both targets
    // become its twin.
    EXPECT_EQ(table->GetTutorialTargets().first.Get(), &Boxes()[0]->GetTransform());
    const Picks picks = Pick();
    Tap(*picks.first);
    const auto [hinted, box] = table->GetTutorialTargets();
    EXPECT_EQ(hinted.Get(), &picks.twin->GetTransform());
    EXPECT_EQ(box.Get(), hinted.Get());
    Tap(*picks.twin);
    // Finding a pair clears the saved flag, so the hint belongs to the first pair alone.
    EXPECT_FALSE(GameSaveData::Instance().Tutorial().FirstBoxPairsTap);
}

TEST_F(BoxPairsLevelTest, TheKindsShowNoCountersAndGiveTheCustomerTheFirstGoodLarge) {
    struct Case {
        Setting setting;
        std::string tracking;
    };
    for (const Case& row : {Case{Setting::BoxPairs, "box_pairs"}, Case{Setting::HorrorBoxPairs, "horror_box_pairs"}}) {
        SCOPED_TRACE(row.tracking);
        const auto made = LevelSetting::GetFor(row.setting);
        // Both settings must give a BoxPairsLevel, and the horror kind differs here in its
        // tracking name.
        ASSERT_NE(dynamic_cast<BoxPairsLevel*>(made.get()), nullptr);
        EXPECT_EQ(made->TrackingName(), row.tracking);
        EXPECT_EQ(made->UIType(), UIContainerType::None);
    }

    const CustomersOrder order =
        Order(Setting::BoxPairs, {"ToyCar", "TeddyBear"}, CustomersOrder::SortMode::ManualBoxesInit);
    BoxPairsLevel pairs;
    SceneObject& root = SceneObject::Create("ResultRoot");
    pairs.GetBoxForCustomer(order, root.GetTransform(), PhysicsMaterial{});
    Step(2);
    // The order names two goods, but the customer gets one, the first in the order.
    ASSERT_EQ(pairs.FinalOrderGenerator()->Items().size(), 1u);
    Item& good = *pairs.FinalOrderGenerator()->Items()[0];
    EXPECT_EQ(good.Name(), "Toy Car");
    EXPECT_TRUE(good.IsKinematic());
    EXPECT_EQ(good.GetTransform().LocalScale(), Vector3(BoxPairsLevel::ResultItemScale));
    // The position comes from the good's own size module, so each toy can be placed to suit its
    // shape.
    EXPECT_EQ(good.GetTransform().LocalPosition(), good.TryGetModule<BoxPairsSizeDataModule>()->ResultUIPosition());
}

TEST_F(BoxPairsLevelTest, TheMenuBoardOffersOnlyToysThatFitAPairBox) {
    CustomersOrder order = Order(Setting::BoxPairs, {"TeddyBear", "ToyCar"}, CustomersOrder::SortMode::ManualBoxesInit);
    BoxPairsMenuComposer composer(order);
    EXPECT_EQ(composer.LimitProcessedTargets(), 1);
    Item* targets[] = {&Good("TeddyBear"), &Good("ToyCar")};
    // Asks for the page ten times, so that one lucky page cannot hide a broken rule.
    for (int round = 0; round < 10; ++round) {
        const std::vector<Item*> page = composer.GetMenuBoardItems(4, Good("TeddyBear"), targets, 0);
        ASSERT_EQ(page.size(), 4u);
        std::set<std::string> names;
        for (const Item* item : page) {
            names.insert(item->Name());
            EXPECT_NE(item->TryGetModule<BoxPairsSizeDataModule>(), nullptr) << item->Name();
            EXPECT_NE(item->Name(), "Toy Car") << "other targets are never offered";
        }
        // Four different names on a page of four mean that no toy is offered twice. The toy asked
        // for must be among them.
        EXPECT_EQ(names.size(), 4u);
        EXPECT_TRUE(names.contains("Teddy Bear"));
    }
}

} // namespace
