/*
 * Tests of the scales mini-game on the shipped table and its scale. Some set the weight directly
 * to probe the window between target and maximum; others put real goods on the pan, through
 * simulated collection, drag events or falling under physics. The fixture records each change of
 * overweight and each completion the scale raises, and Faces counts the emoji reactions. A target
 * has to be set, by InitWith or SetTargetWeight, before a weight is judged against it.
 */
#include "Data/Settings/GameSettings.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/UiRect.h"
#include "Items/Generators/ItemsGenerator.h"
#include "Items/Modules/Data/WeightDataModule.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Scales/CustomersOrderWeightData.h"
#include "MiniGames/Scales/ScalesBox.h"
#include "MiniGames/Scales/ScalesLevel.h"
#include "MiniGames/Scales/ScalesTable.h"
#include "MiniGames/Support/ShopWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Setting = CustomersOrder::TargetSetting;

// Makes itself the current announcer for as long as it lives and counts the calls. The destructor
// sets the current one to null and does not restore an earlier one, so two should not be alive at
// the same time.
class Faces : public IEmojiAnnouncer {
public:
    Faces() { SetCurrent(this); }
    ~Faces() override { SetCurrent(nullptr); }
    void ShowPositiveEmoji(float) override { ++happy; }
    void ShowNegativeEmoji(float) override { ++sad; }

    int happy = 0;
    int sad = 0;
};

/// The shipped scales counter with its scale, started, in the shop's catalogue.
class ScalesTest : public ShopWorld {
protected:
    ScalesTest() {
        table = Resources::Instantiate("templates/tables/ScalesTable", {}).GetComponent<ScalesTable>();
        box = table->CustomTargetBoxes().front().As<ScalesBox>();
        // Both handlers are added before the first step, so anything the scale raises while it
        // starts is recorded. The window test relies on this when it expects no completion yet.
        box->OverweightChanged.Add(box.Get(), [this](bool over) { changes.push_back(over); });
        box->TargetCompleted.Add(box.Get(), [this] { ++completions; });
        Step();
    }

    /// A scales part of a good and its half, carrying a target weight when one is given.
    static CustomersOrder ScalesOrder(std::optional<float> weight) {
        // Four goods of two kinds; later tests expect four items left in the scale and four
        // generated goods from this list.
        CustomersOrder order = Order(Setting::Scales, {"Apple", "AppleHalf", "Apple", "AppleHalf"},
                                     CustomersOrder::SortMode::ManualBoxesInit);
        // Without a weight the order carries no extra data at all, which is how the fallback to
        // the default target is reached.
        if (weight)
            order.SetAdditionalData(std::make_shared<CustomersOrderWeightData>(*weight));
        return order;
    }

    Ref<ScalesTable> table;
    Ref<ScalesBox> box;
    // As a member it is built before the constructor's body runs, so the announcer is in place
    // before the table is instantiated. It is gone again before the base fixture is torn down.
    Faces faces;
    std::vector<bool> changes;
    int completions = 0;
};

TEST_F(ScalesTest, TheWindowRunsFromTheTargetToASmallAllowanceAboveItAndTheZoneSpansIt) {
    EXPECT_EQ(completions, 0) << "the scale started empty before it knew its target";
    box->InitWith(ScalesOrder(6.3f));
    // The allowance is not a fixed number, so the tests read the top of the window from the box
    // and check only its range of 0.5 to 1 and its whole tenths.
    const float allowance = box->MaxTargetWeight() - box->TargetWeight();
    EXPECT_FLOAT_EQ(box->TargetWeight(), 6.3f);
    EXPECT_GE(allowance, 0.5f - 1e-4f);
    EXPECT_LE(allowance, 1.0f + 1e-4f);
    EXPECT_NEAR(allowance * 10, std::round(allowance * 10), 1e-3f) << "cut to one decimal place";
    EXPECT_FLOAT_EQ(box->MaxAvailableWeight(), 9);

    // The zone's edges sit where the arrow points at the window's two ends, widened by the allowance.
    const UiRect* zone = dynamic_cast<const UiRect*>(&box->Owner().Find("Display/Bar/Zone")->GetTransform());
    ASSERT_NE(zone, nullptr);
    const float bar = box->BarWidth();
    const float half = box->HalfArrowWidth();
    const float widen = GameSettings::RequireInstance().VisualAllowance();
    // With a maximum of 9, a target of 6.3 lies at 0.7 of the bar. Half the arrow's width moves
    // both edges of the zone inwards and the visual allowance moves both outwards.
    EXPECT_NEAR(zone->OffsetMin().x, 6.3f / 9 * bar + half - widen, 1e-3f);
    // The right edge is measured back from the bar's right end, hence the subtracted bar. A window
    // top of 7.2 would be 0.8 of the bar, an offset of -0.2 bars before the two corrections.
    EXPECT_NEAR(zone->OffsetMax().x, widen + box->MaxTargetWeight() / 9 * bar - bar - half, 1e-3f);

    // The same box is set up a second time, so the earlier 6.3 must not linger.
    box->InitWith(ScalesOrder(std::nullopt));
    EXPECT_FLOAT_EQ(box->TargetWeight(), ScalesBox::DefaultTargetWeight) << "an order without weight data";
}

TEST_F(ScalesTest, AWeightOnEitherEndOfTheWindowCompletesAndOneAboveGoesOverWeight) {
    struct Case {
        float offset; ///< from the target, or from the top of the window when past it
        bool fromTop;
        bool complete;
        bool over;
    };
    // Both ends belong to the window. With a target of 5 and a top of 5.7 the rows weigh 4.9, 5,
    // 5.7 and 5.8: too light, complete, complete, and over weight without completing.
    const Case cases[] = {
        {-0.1f, false, false, false},
        {0, false, true, false},
        {0, true, true, false},
        {0.1f, true, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.offset << (row.fromTop ? " over the top" : " over the target"));
        // Each row begins with an enabled box, a zero count and an empty pan, whatever the row
        // before left behind.
        box->SetEnabled(true);
        completions = 0;
        box->SetTargetWeight(5);
        box->SetWeight(0);
        box->SetWeight((row.fromTop ? box->MaxTargetWeight() : box->TargetWeight()) + row.offset);
        EXPECT_EQ(completions, row.complete ? 1 : 0);
        EXPECT_EQ(box->Overweight(), row.over);
        // Setting the same weight again must not raise a second completion.
        box->SetWeight(box->Weight());
        EXPECT_EQ(completions, row.complete ? 1 : 0) << "a scale completes once";
    }
}

TEST_F(ScalesTest, GoodsWhoseTenthsAddUpToAnEndOfTheWindowCompleteIt) {
    // Goods are laid on one by one, as the pan adds them; their tenths make exactly the target or the window's
    // top, though their float sum may land a hair past it.
    const float goods[] = {0.9f, 0.9f, 0.9f, 0.8f, 0.8f, 0.8f, 0.7f, 0.3f, 0.4f, 0.6f};
    // Targets run from 5.0 to 8.0 and are counted in whole tenths, so the loop itself gathers no
    // rounding error.
    for (int target = 50; target <= 80; ++target)
        for (bool toTop : {false, true}) {
            box->SetEnabled(true);
            completions = 0;
            box->SetTargetWeight(float(target) / 10);
            box->SetWeight(0);
            // Rounding matters here: a top of 5.7 times ten may come out just under 57, and plain
            // truncation would give 56.
            const int aim = toTop ? int(std::lround(box->MaxTargetWeight() * 10)) : target;
            SCOPED_TRACE(testing::Message() << "tenths " << aim << " for a target of " << target);
            int laid = 0;
            // Goods are laid while the next one keeps the sum below the target. For 50 that is 9,
            // 18, 27, 35, 43; another 8 would make 51, so the last good is 7 tenths, or more when
            // aiming at the top. All ten goods add up to 71, so for higher targets the index has
            // to wrap round.
            for (size_t i = 0; laid + int(std::lround(goods[i] * 10)) < target; i = (i + 1) % std::size(goods)) {
                // The whole-number sum stays exact beside the float sum in the box, and it decides
                // how much is still missing.
                laid += int(std::lround(goods[i] * 10));
                box->SetWeight(box->Weight() + goods[i]);
            }
            ASSERT_EQ(completions, 0) << "short of the window";
            // The last good makes up the rest.
            box->SetWeight(box->Weight() + float(aim - laid) / 10);
            // The scale needs some tolerance at both ends: a sum just under the target still
            // completes, and one just over the top does not count as over weight.
            EXPECT_EQ(completions, 1);
            EXPECT_FALSE(box->Overweight());
        }
}

TEST_F(ScalesTest, GoingOverWeightSaddensAndTakingAGoodOffWhileStillOverCheers) {
    box->SetTargetWeight(5);
    box->SetWeight(3);
    // Laying on the first goods may already have cheered, so later cheers are counted from here.
    const int happy = faces.happy;
    box->SetWeight(box->MaxTargetWeight() + 1);
    EXPECT_EQ(faces.sad, 1);
    // Half a unit lighter but still half a unit over the top: this cheers, and the state does not
    // change, so no second sad face follows.
    box->SetWeight(box->MaxTargetWeight() + 0.5f);
    EXPECT_EQ(faces.happy, happy + 1);
    EXPECT_EQ(faces.sad, 1);
    box->SetWeight(2);
    // Four weights were set, but over weight changed only twice: on when the top was passed and
    // off at 2.
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "each change of over weight is told once";
    EXPECT_FALSE(box->Overweight());
}

TEST_F(ScalesTest, AGoodOnTheScaleWeighsUntilItIsPickedUp) {
    box->InitWith(ScalesOrder(8));
    ClonePlacement above;
    above.position = box->GetTransform().Position() + Vector3(0, 1, 0);
    Item& apple = *Resources::Instantiate("templates/items/Apple", above).GetComponent<Item>();
    // The module holds a coefficient and not the weight itself; the weight is the coefficient
    // times the settings' maximum.
    apple.GetRequiredModule<WeightDataModule>().SetWeightData(0.7f);
    // Puts the good on the scale directly, so no time has to pass for it to fall.
    box->SimulateCollectionOf(apple);
    EXPECT_NEAR(box->Weight(), 0.7f * GameSettings::RequireInstance().MaxWeight(), 1e-4f);
    EXPECT_TRUE(apple.IsCollected());

    PointerEvent press;
    apple.DragBegan.Raise(apple, press);
    EXPECT_NEAR(box->Weight(), 0, 1e-4f) << "lighter as soon as it is lifted";
    apple.DragEnded.Raise(apple, press);
    EXPECT_FALSE(apple.IsCollected());
    // All four goods of the order are wanted again, so lifting one gives its place back.
    EXPECT_EQ(box->ItemsLeft(), 4);

    // A scale still listening to this good would take its weight off a second time and go below
    // zero.
    apple.DragBegan.Raise(apple, press);
    EXPECT_NEAR(box->Weight(), 0, 1e-4f) << "a good off the scale is no longer followed";
}

TEST_F(ScalesTest, GeneratedGoodsWeighByTheirSizeUnlessTheTableKeepsThemAsTheyAre) {
    for (bool randomize : {true, false}) {
        // Goods of the earlier round are cleared first, or the count of four below would include
        // them.
        table->DestroyAllItems();
        table->SetRandomizeWeight(randomize);
        table->InitWith(GoodsOf(ScalesOrder(6)), 0);
        table->GenerateItems({});
        StepSeconds(1);
        ASSERT_EQ(table->Items().size(), 4u);
        const GameSettings& settings = GameSettings::RequireInstance();
        for (const Ref<Item>& good : table->Items()) {
            const float coef = good->TryGetModule<WeightDataModule>()->Data();
            // The coefficient to start from: a whole apple counts as 1, its half as 0.5.
            const float base = good->Name() == "Apple" ? 1.0f : 0.5f;
            const float scale = good->GetTransform().LocalScale().x;
            if (!randomize) {
                EXPECT_FLOAT_EQ(coef, base) << good->Name();
                EXPECT_FLOAT_EQ(scale, 1) << good->Name();
                continue;
            }
            EXPECT_NEAR(coef * 10, std::round(coef * 10), 1e-3f) << "one decimal place";
            // Rounding to one decimal can lower a value by up to 0.05, as from 0.74 to 0.7, so the
            // lower bound gives way by that much and a hair more.
            EXPECT_GE(coef, base * settings.MinWeightCoef() - 0.051f);
            EXPECT_LE(coef, base + 1e-4f);
            EXPECT_GE(scale, settings.ItemsSizeRange().x - 1e-4f);
            EXPECT_LE(scale, settings.ItemsSizeRange().y + 1e-4f);
        }
    }
}

TEST_F(ScalesTest, TheLevelShowsNoCountersAndRemembersThatTheScalesWerePlayed) {
    std::unique_ptr<BaseLevel> level = LevelSetting::GetFor(Setting::Scales);
    ASSERT_NE(dynamic_cast<ScalesLevel*>(level.get()), nullptr);
    EXPECT_EQ(level->TrackingName(), "scales");
    EXPECT_EQ(level->UIType(), UIContainerType::None);
    // Called on a level that was never started with a table; the flag in the save must be set all
    // the same.
    level->PrepareLevelToEnd();
    EXPECT_TRUE(GameSaveData::Instance().IsScalesPlayed());
}

} // namespace

namespace {

TEST_F(ScalesTest, AGoodThrownOverThePanTowardsTheFarRailStaysOnTheCounter) {
    // Let go at the carrying height where the drag stops, flung on towards the back as a hasty finger does.
    for (float speed : {10.0f, 40.0f, 80.0f}) {
        SCOPED_TRACE(testing::Message() << speed << " units a second");
        ClonePlacement placement;
        // The start is given in the table's own space, and the result is turned back into it
        // below, so the limits hold wherever the table stands.
        placement.position = table->GetTransform().TransformPoint(Vector3(1.2f, 8.0f, 0.5f));
        Item& apple = *Resources::Instantiate("templates/items/Apple", placement).GetComponent<Item>();
        apple.GetTransform().SetLocalScale(Vector3(1));
        // From x = 1.2 there is only 0.5 left to the limit of 1.7, which at 80 units a second
        // takes about 6 milliseconds. The fastest throw is thus the hardest for the collision to
        // stop.
        apple.GetRigidbody()->SetVelocity(table->GetTransform().TransformDirection(Vector3(speed, 2, 0)));
        StepSeconds(3);
        const Vector3 at = table->GetTransform().InverseTransformPoint(apple.GetTransform().Position());
        EXPECT_LT(at.x, 1.7f) << "short of the far rail";
        EXPECT_GT(at.y, 6.4f) << "on the counter";
        // The apple is removed and a step passes, so the next throw does not hit it.
        Destroy(apple.Owner());
        Step();
    }
}

TEST_F(ScalesTest, AGoodLetGoOverThePanFallsInAndIsWeighed) {
    box->InitWith(ScalesOrder(8));
    // With catching on, the scale has to collect the good by itself once it falls in; nothing here
    // simulates the collection.
    box->SetAutoCatchItems(true);
    ClonePlacement above;
    above.position = box->GetTransform().Position() + Vector3(0, 1.5f, 0);
    Item& apple = *Resources::Instantiate("templates/items/Apple", above).GetComponent<Item>();
    apple.GetTransform().SetLocalScale(Vector3(1));
    StepSeconds(1.5);
    EXPECT_TRUE(apple.IsCollected());
    EXPECT_NEAR(box->Weight(), WeightDataModule::GetItemWeight(apple), 1e-4f);
    // The offset is taken from the scale's own position, so a good that bounced out to the side
    // fails the next two checks.
    const Vector3 inPan = apple.GetTransform().Position() - box->GetTransform().Position();
    EXPECT_LT(std::abs(inPan.x), 1.0f);
    EXPECT_LT(std::abs(inPan.z), 1.0f);
    EXPECT_GT(inPan.y, 0.5f) << "it rests in the pan";
}

} // namespace
