/*
 * Checks how boxesManager turns an order into a row of boxes and passes their completions and
 * failures on as its own events. Init groups the goods into boxes, the boxes are then completed or
 * failed directly, and the fixture's listeners write what they hear into one shared list. The
 * order of entries in that list is therefore part of what is tested.
 */
#include "Managers/TargetBoxesManager.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "MiniGames/Support/ShopWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Setting = CustomersOrder::TargetSetting;

class TargetBoxesManagerTest : public ShopWorld {
protected:
    TargetBoxesManagerTest() {
        // A distance of 1 makes the expected positions in the row easy to work out.
        SetFields(*boxesManager, R"({"_distanceBetweenBoxes": 1})");
        boxesManager->PartialTargetCompleted.Add(&*boxesManager, [this] { heard.push_back("partial"); });
        boxesManager->AllTargetsCompleted.Add(&*boxesManager, [this] { heard.push_back("all"); });
        boxesManager->SomeTargetFailed.Add(&*boxesManager, [this] { heard.push_back("failed"); });
    }
    static std::vector<std::string> Wanted(const TargetBox& box) {
        std::vector<std::string> names;
        for (const Ref<Item>& good : box.TargetItems())
            names.push_back(good->Name());
        return names;
    }

    // Event names in the order they were raised, so a repeated or misplaced event changes the
    // list.
    std::vector<std::string> heard;
};

TEST_F(TargetBoxesManagerTest, LaysOneBoxPerGoodInACentredRow) {
    boxesManager->Init(Order(Setting::Sweets, {"Candy", "Candy", "Lollipop"}), false);
    ASSERT_EQ(boxesManager->BoxesCount(), 2);
    const TargetBox& first = *boxesManager->Boxes()[0];
    const TargetBox& second = *boxesManager->Boxes()[1];
    EXPECT_EQ(Wanted(first), (std::vector<std::string>{"Candy", "Candy"}));
    EXPECT_EQ(Wanted(second), (std::vector<std::string>{"Lollipop"}));
    for (const Ref<TargetBox>& box : boxesManager->Boxes())
        box->PlayAnimateIn();
    StepSeconds(1);
    // Boxes step by -1 along z from 0, and the manager moves by half the row's length to centre
    // it: (2 - 1) * 1 / 2 = 0.5. The two boxes thus end at 0.5 and -0.5 around the manager's
    // parent.
    EXPECT_NEAR(first.GetTransform().LocalPosition().z, 0, 1e-4);
    EXPECT_NEAR(second.GetTransform().LocalPosition().z, -1, 1e-4);
    EXPECT_NEAR(boxesManager->GetTransform().LocalPosition().z, 0.5f, 1e-4);
    EXPECT_EQ(boxesManager->TotalTargets(), 2);
}

TEST_F(TargetBoxesManagerTest, ReportsEachCompletionOnceAndTheLastOneAsAll) {
    const CustomersOrder order = Order(Setting::Sweets, {"Candy", "Lollipop"});
    boxesManager->Init(order, false);
    // A copy of the list, so it can be compared after Init runs again with the restart flag.
    const std::vector<Ref<TargetBox>> boxes = boxesManager->Boxes();
    boxesManager->Init(order, true);
    EXPECT_EQ(boxesManager->Boxes(), boxes) << "a restart keeps the same boxes";
    for (const Ref<TargetBox>& box : boxes)
        box->CompleteCollection();
    // Every box raises partial, and the last one raises all after its own partial. Init has run
    // twice by now, so boxes subscribed to twice would show up here as extra entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"partial", "partial", "all"}));
    boxes.front()->InvokeTargetFailedEvent();
    EXPECT_EQ(heard.back(), "failed");
}

TEST_F(TargetBoxesManagerTest, AllInOneBoxWantsTheWholePartAndUnlinkedBoxesSurviveAClear) {
    boxesManager->Init(Order(Setting::Sweets, {"Candy", "Lollipop", "Candy"}, CustomersOrder::SortMode::AllInOneBox),
                       false);
    ASSERT_EQ(boxesManager->BoxesCount(), 1);
    TargetBox& box = *boxesManager->Boxes().front();
    EXPECT_EQ(box.ItemsLeft(), 3);
    // A row of one box has no length to halve, so the manager stays at the origin.
    EXPECT_EQ(boxesManager->GetTransform().LocalPosition(), Vector3(0));
    // Unlinking must come before ClearBoxes, which would otherwise take the box with it. The Step
    // gives any removal time to happen before the Ref is tested.
    boxesManager->UnlinkBox(box);
    boxesManager->ClearBoxes();
    Step();
    EXPECT_TRUE(Ref<TargetBox>(&box));
}

} // namespace
