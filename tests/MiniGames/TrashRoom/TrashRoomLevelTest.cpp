/*
 * Plays the back-room mini game in a simulated shop world and checks where its goods end up. Play
 * builds the order, level, table and boxes in sequence and leaves them in the fixture's fields, so
 * a test calls it before touching any of them. Throw then stands in for the player's release of
 * the sling by giving a good a physics impulse. Results appear only as simulated time passes, so
 * the tests step the world between an action and the check on it.
 */
#include "MiniGames/TrashRoom/TrashRoomLevel.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Input/Areas/DragBowArea.h"
#include "Items/Boxes/TargetBox.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "Items/Modules/Data/SpoiledItemDataModule.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "MiniGames/TrashRoom/BowInputAction.h"
#include "MiniGames/TrashRoom/TrashRoomTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Setting = CustomersOrder::TargetSetting;

class TrashRoomLevelTest : public ShopWorld {
protected:
    /// Loads the back room and its bin for an order of a good and its spoiled twin, as the level flow does.
    void Play(const char* fresh, const char* spoiled) {
        // The fresh good goes first in the order; the result-screen test counts on it being the
        // first sample.
        order = Order(Setting::TrashRoom, {fresh, spoiled}, CustomersOrder::SortMode::ManualBoxesInit);
        level = LevelSetting::GetFor(Setting::TrashRoom);
        level->PrepareInput();
        // A failed ASSERT returns from Play only, not from the test that called it.
        ASSERT_TRUE(tablesManager->InitTable(Setting::TrashRoom, false));
        table = dynamic_cast<TrashRoomTable*>(tablesManager->GetTable());
        ASSERT_TRUE(table);
        // The table needs its goods before the boxes are made, because the boxes come from the
        // table's own CustomBoxes. The level is prepared with both, and only then are the goods
        // poured.
        table->InitWith(GoodsOf(order), 0);
        boxesManager->ManualInitBoxes(order, table->CustomBoxes());
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        bin = boxesManager->Boxes().front();
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this] { ++completions; });
        StepSeconds(2);
    }
    /// Throws a good from the sling's rest point as a release after a pull of this length down the kite, aimed
    /// sideways at the bin.
    void Throw(Item& good, float pull) {
        DragBowArea& sling = *table->DragArea();
        const Vector3 up = sling.GetTransform().Rotation() * Vec3::Up;
        const Vector3 right = sling.GetTransform().Rotation() * Vec3::Right;
        const Vector3 start = sling.GetTransform().Position();
        const Vector3 to = bin->GetTransform().Position() - start;
        Rigidbody& body = *good.GetRigidbody();
        // An impulse changes velocity by force over mass, so this is the speed gained per unit of
        // pull: a mass of 2 gives 100.
        const float perMass = 200.0f / body.Mass();
        // Time to reach the bin's x at the speed the pull gives along x. With perMass 100, a pull
        // of 0.5, an up.x of 0.5 and 5 units to cover, it is 5 / 25 = 0.2 s. Neither pull nor up.x
        // may be zero.
        const float flight = to.x / (perMass * pull * up.x);
        // The push along right has to cover the bin's sideways offset within the same flight: an
        // offset of 1 in 0.2 s needs 1 / (100 * 0.2) = 0.05.
        const float sideways = Dot(to, right) / (perMass * flight);
        good.GetTransform().SetPosition(start);
        // The impulse adds to whatever velocity the good has, so motion left from an earlier throw
        // would spoil the aim.
        body.SetVelocity(Vector3(0));
        body.AddForce((up * pull + right * sideways) * 200.0f, ForceKind::Impulse);
    }

    CustomersOrder order;
    std::unique_ptr<BaseLevel> level;
    Ref<TrashRoomTable> table;
    Ref<TargetBox> bin;
    // A count rather than a flag, so that a second report of completion would show.
    int completions = 0;
};

TEST_F(TrashRoomLevelTest, TheRoomPoursBothGoodsThreeTimesAndEveryOneCountsForTheBin) {
    Play("Apple", "SpoiledApple");
    StepSeconds(2);
    EXPECT_EQ(level->TrackingName(), "trash_room");
    EXPECT_EQ(level->UIType(), UIContainerType::Combined);
    EXPECT_FALSE(table->IsTapInputAvailable());
    EXPECT_EQ(table->TutorialModule(), nullptr);
    const int copies = GameSettings::RequireInstance().TrashRoomItems();
    // The bin asks for as many goods as one kind supplies, although both kinds count, so half of
    // what is poured fills it.
    EXPECT_EQ(bin->ItemsLeft(), copies);
    EXPECT_EQ(table->TargetId(), Good("SpoiledApple").Id());

    std::map<std::string, int> poured;
    for (const Ref<Item>& good : table->Items()) {
        ++poured[good->Name()];
        EXPECT_EQ(good->Id(), table->TargetId()) << good->Name() << " would not count";
        EXPECT_NE(good->TryGetModule<BowInputAction>(), nullptr);
        const Vector3 at = good->GetTransform().Position();
        // Multiplying by (1, 0, 1) below drops the height, so closeness to the tray is measured on
        // the floor plane only.
        const Vector3 tray = table->Owner().Find("ReturnArea")->GetTransform().Position();
        EXPECT_TRUE(at.y > 6.9f || Distance(at * Vector3(1, 0, 1), tray * Vector3(1, 0, 1)) < 0.6f)
            << good->Name() << " is neither in the crate nor handed back to the tray";
    }
    EXPECT_EQ(poured["Apple"], copies);
    EXPECT_EQ(poured["Spoiled Apple"], copies);
}

TEST_F(TrashRoomLevelTest, AGoodThrownFromTheSlingLandsInTheBinAndAMissComesBackToTheTray) {
    Play("Banana", "SpoiledBanana");
    std::vector<Ref<Item>> goods = table->Items();
    // Two kinds times TrashRoomItems; the literal has to change together with that setting.
    ASSERT_EQ(goods.size(), 6u);
    const Vector3 crate = table->Owner().Find("ReturnArea")->GetTransform().Position();
    int landed = 0;
    float hit = 0;
    // Tries stronger and stronger pulls with the same good until one lands. A miss has to be back
    // at the tray three seconds after its throw, which also readies it for the next pull.
    for (float pull = 0.3f; pull < 0.76f && !landed; pull += 0.03f) {
        Item& good = *goods.back();
        Throw(good, pull);
        StepSeconds(1.5);
        if (good.IsCollected()) {
            ++landed;
            // One step above the weakest pull that landed, away from the edge of the range: a
            // first hit at 0.45 makes the rest fly at 0.48.
            hit = pull + 0.03f;
        } else {
            StepSeconds(1.5);
            const Vector3 at = good.GetTransform().Position();
            EXPECT_LT(Distance(at * Vector3(1, 0, 1), crate * Vector3(1, 0, 1)), 0.8f)
                << "a miss at a pull of " << pull << " did not come back to the tray";
        }
    }
    ASSERT_EQ(landed, 1) << "no pull of the sling reaches the bin";
    // The last good is already in the bin, so the loop stops short of it. It also ends at the
    // first completion, since the bin needs fewer goods than were poured.
    for (size_t i = 0; i + 1 < goods.size() && completions == 0; ++i) {
        Throw(*goods[i], hit);
        StepSeconds(1.5);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(TrashRoomLevelTest, TheCustomersBagShowsTheFreshGoodOnlyWhenOneReachedTheBin) {
    Play("Pear", "SpoiledPear");
    const std::vector<Ref<Item>> samples = GoodsOf(order);
    Item* spoiled = nullptr;
    Item* fresh = nullptr;
    // The module marks the fresh good, not the spoiled one, because it is what links a good to its
    // twin. The last good of each kind wins, and any copy will do.
    for (const Ref<Item>& good : table->Items())
        (good->TryGetModule<SpoiledItemDataModule>() ? fresh : spoiled) = good.Get();
    ASSERT_TRUE(spoiled && fresh);

    bin->SimulateCollectionOf(*spoiled);
    TargetBox& bag = level->CreateBoxForResultScreen(boxesManager->GetTransform(), order);
    Ref<ItemsGenerator> bagGoods = level->PrepareFinalOrderContentGenerator(bag, samples, {});
    bagGoods->GenerateItems();
    StepSeconds(1);
    std::map<std::string, int> shown;
    for (const Ref<Item>& good : bagGoods->Items())
        ++shown[good->Name()];
    // The size is read before shown["Pear"], which would insert a zero entry for a missing name
    // and change the count.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_GT(shown["Pear"], 0) << "only the first sample";

    // The bin now holds one of each kind, so a newly made bag is expected to show both samples.
    bin->SimulateCollectionOf(*fresh);
    TargetBox& second = level->CreateBoxForResultScreen(boxesManager->GetTransform(), order);
    Ref<ItemsGenerator> secondGoods = level->PrepareFinalOrderContentGenerator(second, samples, {});
    secondGoods->GenerateItems();
    StepSeconds(1);
    shown.clear();
    for (const Ref<Item>& good : secondGoods->Items())
        ++shown[good->Name()];
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(TrashRoomLevelTest, OnlyGoodsWithAColourAndNoSpoiledTwinSplashTheFloor) {
    Play("Tomato", "SpoiledTomato");
    StepSeconds(3);
    Transform& floor = table->Owner().Find("Top")->GetTransform();
    struct Row {
        const char* good;
        bool splashes;
    };
    // A fresh good names its spoiled twin; the twin itself carries the colour of its rot.
    const Row rows[] = {
        {"Tomato", false}, {"SpoiledTomato", true}, {"Apple", false}, {"Orange", true}, {"Candy", false}};
    for (const Row& row : rows) {
        // Counted afresh for each good, so marks left by earlier rows don't matter.
        const size_t before = floor.ChildCount();
        Item& good = *Resources::Instantiate(row.good).GetComponent<Item>();
        good.GetTransform().SetLocalScale(Vector3(1));
        good.GetTransform().SetPosition({-1.5f, 7.2f, -1.5f});
        StepSeconds(0.5);
        EXPECT_EQ(floor.ChildCount() > before, row.splashes) << row.good;
        // The good has to be gone before the next row, or its contact with the floor could be
        // taken for the next one's.
        Destroy(good.Owner());
        Step(1);
    }
}

TEST_F(TrashRoomLevelTest, AMissTakenBeforeItIsHandedBackStaysInTheSling) {
    Play("Pear", "SpoiledPear");
    StepSeconds(2);
    // Seconds after the miss lands on the counter at which the player taps it: while it waits, and on its way back.
    for (const float tappedAfter : {0.3f, 0.9f}) {
        Item& good = *table->Items().back();
        BowInputAction& action = good.GetRequiredModule<BowInputAction>();
        ASSERT_FALSE(action.IsGrabbed);
        good.GetRigidbody()->SetVelocity(Vector3(0));
        good.GetTransform().SetPosition({-5.5f, 7.3f, 2.5f});
        // The first 0.3 s let the good drop onto the counter, so the taps come 0.6 s and 1.2 s
        // after it was placed.
        StepSeconds(0.3f + tappedAfter);
        action.DoThing();
        // Long enough for a return still in progress to pull the good away from the sling's
        // anchor.
        StepSeconds(2);
        EXPECT_TRUE(action.IsGrabbed) << tappedAfter;
        EXPECT_LT(Distance(good.GetTransform().Position(), action.Anchor), 0.3f)
            << "a good tapped " << tappedAfter << " s after its miss was carried off to the tray";
        // Lets the good go and gives it time to settle, as the next pass starts by asserting that
        // the good it picks isn't held.
        action.Drop(false);
        StepSeconds(3);
    }
}

} // namespace
