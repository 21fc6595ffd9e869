/*
 * Deals donut tables under constant random seeds and checks the tap rules, the choice of table by
 * progress, the result box and the first move hint. A round begins with DrawTable, which picks the
 * table's setting, followed by Deal, which builds the table and level from it. Tests that deal
 * repeatedly destroy the old table and step a frame before the next round. The played count and
 * the tutorial flag live in the save, so tests set them before relying on them.
 */
#include "MiniGames/Donuts/DonutLevel.h"
#include "Data/Save/GameSaveData.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "MiniGames/Donuts/DonutBox.h"
#include "MiniGames/Donuts/DonutResultBox.h"
#include "MiniGames/Donuts/DonutTableWorld.h"
#include "MiniGames/Donuts/DonutsConfigItem.h"
#include "UI/Tutorials/DonutTutorialTableModule.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class DonutLevelTest : public DonutTableWorld {};

TEST_F(DonutLevelTest, ATapLiftsPutsBackMovesOrIsIgnored) {
    GameSaveData::Instance().SetDonutsPlayedCount(0);
    Random::Seed(3);
    DrawTable(0);
    Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
    DonutTargets& layout = Layout();
    ASSERT_EQ(layout.Targets().size(), 3u);
    auto counts = [&] {
        return std::vector<size_t>{layout.DonutsOn(0).size(), layout.DonutsOn(1).size(), layout.DonutsOn(2).size()};
    };
    // The first stage has two full bolts of three donuts and one empty bolt. The taps below rely
    // on bolt 0 and bolt 1 being full and bolt 2 being free.
    ASSERT_EQ(counts(), (std::vector<size_t>{3, 3, 0}));
    // The last donut in a bolt's list is the top one. The reference follows this donut through all
    // the moves below.
    const Ref<Item> top = layout.DonutsOn(0).back();
    EXPECT_TRUE(Bolt(0).Owner().GetComponent<SimpleTapModule>()->Statement(*top)) << "a bolt takes every tap";

    Tap(2);
    EXPECT_EQ(layout.ActiveBolt(), nullptr) << "an empty bolt has nothing to lift";

    Tap(0);
    StepSeconds(0.2);
    EXPECT_EQ(layout.ActiveBolt(), &Bolt(0));
    EXPECT_TRUE(top->IsKinematic());
    EXPECT_NEAR(top->GetTransform().Position().y, Bolt(0).Position().y + layout.UpHeight(), 1e-3f);

    Tap(1);
    EXPECT_EQ(layout.ActiveBolt(), &Bolt(0)) << "a full bolt leaves the donut lifted";
    EXPECT_EQ(counts(), (std::vector<size_t>{3, 3, 0}));

    Tap(0);
    StepSeconds(1);
    EXPECT_EQ(layout.ActiveBolt(), nullptr);
    EXPECT_FALSE(top->IsKinematic()) << "put back, it falls onto its stack";
    // The stack counts from 0 at the foot, so the third donut rests two offsets up.
    EXPECT_NEAR(top->GetTransform().Position().y, Bolt(0).Position().y + 2 * layout.YOffset(), 0.05f);

    // No time passes between these two taps, so the move has to work even while the donut is still
    // rising.
    Tap(0);
    Tap(2);
    StepSeconds(1);
    EXPECT_EQ(counts(), (std::vector<size_t>{2, 3, 1}));
    EXPECT_EQ(layout.DonutsOn(2).back().Get(), top.Get());
    EXPECT_NEAR(glm::distance(top->GetTransform().Position(), Bolt(2).Position()), 0, 0.05f)
        << "it flies over and drops to the foot of the empty bolt";
    EXPECT_NEAR(top->GetTransform().LocalScale().x, 1, 1e-4f) << "its bounce is over";
}

TEST_F(DonutLevelTest, ADealThatComesOutSolvedIsUnsolvedBeforePlay) {
    // Two kinds on two bolts of three come out sorted in one deal of ten.
    for (int seed = 1; seed <= 40; ++seed) {
        // Six places can hold three donuts of each kind in 20 ways, and 2 of them are sorted. At
        // one in ten, the chance that none of 40 deals comes out sorted is 0.9 to the power of 40,
        // about 1.5 percent, so the unsolving is very likely put to use.
        Random::Seed(uint64_t(seed));
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        EXPECT_FALSE(Layout().IsTargetReached()) << "seed " << seed;
        Destroy(table->Owner());
        Step();
    }
}

TEST_F(DonutLevelTest, TheTableFollowsProgressAndTheLastStageStays) {
    auto* config = Resources::Load<DonutsConfigItem>(std::string(DonutLevel::ConfigAssetName));
    const int rows = int(config->Variants.size());
    // Covers the first rows, the last row and counts beyond it. With 5 rows, for example, 4, 5 and
    // 45 played levels all lead to row 4.
    for (int played : {0, 1, rows - 1, rows, rows + 40}) {
        const DonutsTableSetting drawn = DrawTable(played);
        const DonutsVariants& row = config->Variants[size_t(std::min(played, rows - 1))];
        // A row may hold several settings and any of them may be drawn, so matching one is enough.
        EXPECT_TRUE(std::ranges::any_of(row.Settings,
                                        [&](const DonutsTableSetting& setting) {
                                            return setting.TargetsCount == drawn.TargetsCount &&
                                                   setting.DonutsVariantCount == drawn.DonutsVariantCount;
                                        }))
            << "after " << played << " donut levels";
    }

    Random::Seed(5);
    DrawTable(0);
    Deal("templates/tables/HorrorDonutTable", Setting::HorrorDonuts, OrderGoods(DonutLevel::Settings()));
    auto& donuts = dynamic_cast<DonutLevel&>(*level);
    EXPECT_EQ(donuts.TrackingName(), "horror_donuts");
    EXPECT_EQ(DonutLevel(false).TrackingName(), "donuts");
    EXPECT_EQ(donuts.GetDonutTable(), table.Get());
    // A count set by hand shows that ending the level adds exactly one, from 2 to 3.
    GameSaveData::Instance().SetDonutsPlayedCount(2);
    donuts.PrepareLevelToEnd();
    EXPECT_TRUE(donuts.IsLevelFinished());
    EXPECT_EQ(GameSaveData::Instance().DonutsPlayedCount(), 3) << "horror donut levels count too";
}

TEST_F(DonutLevelTest, TheResultBoxHoldsOneDonutOfEachKindAndFillsTheThirdPlace) {
    struct Case {
        std::vector<const char*> order;
        std::vector<std::vector<const char*>> places;
    };
    // Kinds are taken in the order of their first appearance and repeats are dropped. Two kinds
    // leave the third place free, so the first kind is used again there: Strawberry, Mint,
    // Strawberry. The fourth place is filled only by a fourth kind, and a fifth kind finds no
    // place.
    const Case cases[] = {
        {{"StrawberryDonut", "StrawberryDonut", "MintDonut", "MintDonut"},
         {{"Strawberry Donut"}, {"Mint Donut"}, {"Strawberry Donut"}, {}}},
        {{"LemonDonut", "MintDonut", "LemonDonut", "VanillaDonut"},
         {{"Lemon Donut"}, {"Mint Donut"}, {"Vanilla Donut"}, {}}},
        {{"LemonDonut", "MintDonut", "VanillaDonut", "ChocolateDonut", "StrawberryDonut"},
         {{"Lemon Donut"}, {"Mint Donut"}, {"Vanilla Donut"}, {"Chocolate Donut"}}},
    };
    for (const Case& test : cases) {
        std::vector<Ref<Item>> samples;
        for (const char* name : test.order)
            samples.push_back(&Good(std::string("templates/items/") + name));
        Random::Seed(1);
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        SceneObject& boxes = SceneObject::Create("ResultBoxes");
        TargetBox& box = level->CreateBoxForResultScreen(boxes.GetTransform(), order);
        ASSERT_EQ(&box, table->ResultBox()) << "the table's own box is handed over";
        EXPECT_EQ(box.GetTransform().Parent(), &boxes.GetTransform());
        // The table's own box holds the donuts, so there is no separate generator to hand back.
        EXPECT_EQ(level->PrepareFinalOrderContentGenerator(box, samples, PhysicsMaterial{}).Get(), nullptr);

        const auto& places = table->ResultBox()->DonutContainers();
        ASSERT_EQ(places.size(), test.places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            std::vector<const char*> held;
            for (size_t child = 0; child < places[i]->ChildCount(); ++child) {
                Item* donut = places[i]->Child(child).Owner().GetComponent<Item>();
                ASSERT_NE(donut, nullptr);
                held.push_back(donut->Name().c_str());
                EXPECT_TRUE(donut->IsKinematic());
                // Without gravity and kinematic, the donut stays exactly at the origin of its
                // place instead of falling or being pushed.
                EXPECT_FALSE(donut->GetRigidbody()->UseGravity());
                EXPECT_NEAR(donut->GetTransform().LocalScale().x, 1, 1e-5f);
                EXPECT_NEAR(glm::length(donut->GetTransform().LocalPosition()), 0, 1e-5f);
            }
            ASSERT_EQ(held.size(), test.places[i].size()) << "place " << i;
            for (size_t k = 0; k < held.size(); ++k)
                EXPECT_STREQ(held[k], test.places[i][k]) << "place " << i;
        }
        // The result box now hangs under this object and goes with it, so the table has to be
        // destroyed separately.
        Destroy(boxes);
        Destroy(table->Owner());
        Step();
    }
}

TEST_F(DonutLevelTest, TheFirstMoveHintFollowsTheLiftAndTheDropOntoTheEmptyBolt) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> taps; ///< (bolt starts empty, a donut came down)
        int state;
        bool flagLeft;
    };
    // State 1 asks for a lift, 2 for a drop onto the empty bolt, and 3 means the move is done. A
    // drop on another stack goes 1, 2, 1 and the next lift gives 2 again. Only a donut coming down
    // on an empty bolt reaches 3 and clears the flag, and later taps leave both as they are.
    const Case cases[] = {
        {"shown", {}, 1, true},
        {"a tap on the empty bolt first", {{true, false}}, 1, true},
        {"lifted", {{false, false}}, 2, true},
        {"a full bolt tapped while lifted", {{false, false}, {false, false}}, 2, true},
        {"put back", {{false, false}, {false, true}}, 1, true},
        {"dropped on another stack", {{false, false}, {false, true}, {false, false}}, 2, true},
        {"dropped on the empty bolt", {{false, false}, {true, true}}, 3, false},
        {"finished", {{false, false}, {true, true}, {false, false}, {true, true}}, 3, false},
    };
    for (const Case& test : cases) {
        // Set again for every case, because the cases that reach state 3 clear it in the shared
        // save.
        GameSaveData::Instance().Tutorial().FirstDonutTap = true;
        Random::Seed(2);
        DrawTable(0);
        Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
        DonutTutorialTableModule* hint = table->GetTutorialModule();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(table->TutorialModule(), hint) << "made once and kept";
        auto [first, empty] = table->GetTutorialTargets();
        EXPECT_EQ(first.Get(), &Bolt(0));
        EXPECT_EQ(empty.Get(), &Bolt(2));
        hint->ShowTutorial(*first, *empty, 0);
        for (const auto& [isEmpty, down] : test.taps)
            hint->Next(isEmpty, down);
        EXPECT_EQ(hint->State(), test.state) << test.name;
        EXPECT_EQ(GameSaveData::Instance().Tutorial().FirstDonutTap, test.flagLeft) << test.name;
        Destroy(table->Owner());
        Step();
    }

    GameSaveData::Instance().Tutorial().FirstDonutTap = false;
    Deal("templates/tables/DonutTable", Setting::Donuts, OrderGoods(DonutLevel::Settings()));
    table->GetTutorialModule()->ShowTutorial(Bolt(0), Bolt(2), 0);
    // State 0 means not started: with the flag cleared, ShowTutorial leaves the hint where it was.
    EXPECT_EQ(table->GetTutorialModule()->State(), 0) << "a player who made the move is never shown it again";
}

} // namespace
