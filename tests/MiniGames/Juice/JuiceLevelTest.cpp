/*
 * Drives the blender level on a simulated shop, from fruits falling into the jar to the finished
 * juice, and checks the customer's glass and the menu goods that go with it. Tests come in by two
 * routes: Play sets out a table, boxes and a level and lets the level run its stages, while
 * FilledBlender builds a lone blender with its fruits already caught. Either way the box completes
 * twice, first when the fruits are in and again when the juice is made, and the completion count
 * and recorded stages tell the two apart. Time passes only through explicit steps, so the waits
 * between presses and checks are part of what is tested.
 */
#include "MiniGames/Juice/JuiceLevel.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Input/PhysicsPicker.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/System/TempFolder.h"
#include "Framework/Ads/VexoKitApp.h"
#include "Input/QyInputManager.h"
#include "Items/Actions/ExtendedCollectAction.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Modules/Data/ColorDataModule.h"
#include "MiniGames/Juice/BlenderBox.h"
#include "MiniGames/Juice/BlenderInteractionModule.h"
#include "MiniGames/Juice/BlenderItemDespawnAction.h"
#include "MiniGames/Juice/Glass.h"
#include "MiniGames/Juice/JuiceItemsGenerator.h"
#include "MiniGames/Juice/JuiceTable.h"
#include "MiniGames/LevelSetting.h"
#include "MiniGames/Support/ShopWorld.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "UI/MenuBoard/Composers/BlenderMenuComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Setting = CustomersOrder::TargetSetting;
using SortMode = CustomersOrder::SortMode;

class JuiceLevelTest : public ShopWorld {
protected:
    JuiceLevelTest() {
        PublisherSdk::Install(world, folder.Path());
        VexoKitApp::Init();
    }
    // The body runs before the members are destroyed, so the world quits while the folder, the
    // level and the counters its handlers write to still exist.
    ~JuiceLevelTest() override { world.Quit(); }

    /// The shipped blender on the counter with these fruits already inside, ready to blend.
    BlenderBox& FilledBlender(std::initializer_list<const char*> names) {
        ClonePlacement placement;
        placement.position = Vector3(-1.7f, 6.5f, 0);
        BlenderBox& blender = *Resources::Instantiate("templates/boxes/Blender", placement).GetComponent<BlenderBox>();
        Step(1);
        std::vector<Ref<Item>> wanted;
        for (const char* name : names)
            wanted.push_back(&Good(name));
        // The wanted list is set before any fruit goes in, and the handler is added before the
        // catches, so the completion they cause is counted. Tests that use this helper therefore
        // start with completions at 1.
        blender.InitWith(wanted);
        blender.TargetCompleted.Add(&blender, [this] { ++completions; });
        for (const char* name : names) {
            // Spawns the fruit 1.4 above the blender's foot, inside the jar, so that it need not
            // travel there from a table.
            ClonePlacement inside;
            inside.position = blender.GetTransform().Position() + Vector3(0, 1.4f, 0);
            Item& fruit = *Resources::Instantiate(name, inside).GetComponent<Item>();
            fruit.GetTransform().SetLocalScale(Vector3(1));
            blender.SimulateCollectionOf(fruit);
        }
        // Catching the last fruit completes the box and switches it off. It has to be on again for
        // blending to run, and no level is there to do that here.
        blender.SetEnabled(true);
        blender.PrepareForBlending();
        return blender;
    }
    /// Presses or lets go of the blender's button as a finger does.
    static void Press(BlenderBox& blender, bool down) {
        // Raises the gesture events on the button directly, with a default pointer event. No ray
        // or collider takes part, so whether a touch can reach the button is covered by
        // TouchedThroughAFruitBeforeTheButton instead.
        Item& button = *blender.Button();
        PointerEvent event;
        if (down)
            button.GestureStarted.Raise(button, event);
        else
            button.GestureEnded.Raise(button, event);
    }
    /// Steps until the fill reaches at least fill, for at most seconds.
    void HoldUntil(BlenderBox& blender, float fill, float seconds = 10) {
        // Only lets time pass: the caller presses the button first. The loop also ends quietly
        // when the time runs out, so the caller has to check the fill or the completion
        // afterwards. At a quarter of the jar a second, the default ten seconds are ample for a
        // full jar.
        for (float waited = 0; blender.JuiceMakingProgress() < fill && waited < seconds; waited += 1.0f / 60)
            StepSeconds(1.0f / 60);
    }

    /// Loads the part's table and blender and starts its level the way the level flow does.
    void Play(const CustomersOrder& order) {
        level = LevelSetting::GetFor(order.Setting());
        ASSERT_TRUE(tablesManager->InitTable(order.Setting(), false));
        table = tablesManager->GetTable();
        table->InitWith(GoodsOf(order), 2);
        boxesManager->Init(order, false);
        level->PrepareLevelToStart(*table, boxesManager->Boxes());
        table->GenerateItems({});
        level->StartLevel(*table, boxesManager->Boxes());
        level->LevelStarted();
        // The order is captured by value because callers pass temporaries, which are gone by the
        // time the handler runs. It is raised once for the caught fruits and once for the finished
        // juice, and what RunNextStage returns is kept each time.
        boxesManager->AllTargetsCompleted.Add(&*tablesManager, [this, order] {
            ++completions;
            stages.push_back(level->RunNextStage(*table, boxesManager->Boxes(), order));
        });
    }
    static CustomersOrder JuiceOrder(std::initializer_list<const char*> names) {
        std::vector<CatalogueGood> goods;
        for (const char* name : names)
            goods.push_back(&Good(name));
        return CustomersOrder(Setting::Blender, OrdersCategory::Juice, goods, SortMode::AllInOneBox, std::nullopt);
    }
    // Usable only after Play has filled the boxes. The cast is to a reference, so a first box of
    // another type throws instead of giving null.
    BlenderBox& TheBlender() { return dynamic_cast<BlenderBox&>(*boxesManager->Boxes().front()); }

    /// Puts the order's fruits into the blender, lays one of the table's other fruits between the close-up camera
    /// and the button, and says what a touch on the button finds there, as the game camera's picker sees it.
    const Item* TouchedThroughAFruitBeforeTheButton() {
        Play(JuiceOrder({"Apple", "Orange"}));
        StepSeconds(2);
        BlenderBox& blender = TheBlender();
        // A copy, so that erasing the collected fruits further down leaves the table's own list as
        // it is.
        std::vector<Ref<Item>> goods = table->Items();
        // Counts down how many of each kind are still to be collected. With one apple wanted, the
        // first apple sees 1 and is taken, the second sees 0 and is left. A kind that was not
        // ordered is entered at 0 on first lookup, so it is left too.
        std::map<Guid, int> wanted{{Good("Apple").Id(), 1}, {Good("Orange").Id(), 1}};
        for (const Ref<Item>& good : goods)
            if (wanted[good->Id()]-- > 0) {
                // TryCollect takes no item of its own; it works on ProcessingItem, which must be
                // set anew before each call.
                blender.ProcessingItem = good.Get();
                blender.TryCollect(true);
            }
        StepSeconds(1);
        EXPECT_EQ(stages.size(), 1u) << "blending has not begun";
        std::erase_if(goods, [](const Ref<Item>& good) { return !good || good->IsCollected(); });
        const Camera* eye = dynamic_cast<JuiceTable&>(*table).BlenderCamera();
        // The ASSERT macros cannot be used in a function that returns a value, so the failure is
        // added by hand. The null returned also fails the caller's comparison with the button.
        if (goods.empty() || !eye) {
            ADD_FAILURE() << "no fruit is left on the table, or the table has no close-up";
            return nullptr;
        }
        const Collider& button = *blender.Button()->Owner().GetComponentInChildren<Collider>();
        const auto [low, high] = button.WorldBounds();
        const Vector3 from = eye->GetTransform().Position();
        const Vector3 to = (low + high) * 0.5f;
        Item& fruit = *goods.front();
        const auto [fruitLow, fruitHigh] = fruit.Owner().GetComponentInChildren<Collider>()->WorldBounds();
        // Shifts the fruit by the gap between its collider's centre and the wanted point, so the
        // collider and not the origin ends up on the line. With the camera at 0 and the button 10
        // away, the centre lands at 8.5 wherever the model's origin sits.
        fruit.GetTransform().SetPosition(fruit.GetTransform().Position() + from + (to - from) * 0.85f -
                                         (fruitLow + fruitHigh) * 0.5f);
        const Vector3 towards = Normalized(to - from);
        // One unit beyond the button's centre, so the ray is sure not to end short of it.
        const float reach = Distance(from, to) + 1;
        // The first cast uses no layer mask and must meet the fruit. Without this, a badly placed
        // fruit would let the masked cast reach the button and prove nothing.
        const std::optional<RayHit> front = Physics::Raycast(from, towards, reach);
        EXPECT_EQ(front && front->collider ? front->collider->Owner().GetComponentInParent<Item>(true) : nullptr,
                  &fruit)
            << "the fruit does not lie between the camera and the button";
        const auto& shipped = Resources::Template("templates/level/GameCamera");
        // A touch can find only what both the camera and the picker let through, hence the
        // intersection: masks 0110 and 0011 leave 0010. Both are read from the shipped template,
        // so a change to its layers shows up here.
        const uint32_t layers =
            shipped.GetComponent<Camera>()->LayerMask() & shipped.GetComponent<PhysicsPicker>()->LayerMask();
        const std::optional<RayHit> hit = Physics::Raycast(from, towards, reach, layers);
        return hit && hit->collider ? hit->collider->Owner().GetComponentInParent<Item>(true) : nullptr;
    }

    // Its path is handed over in the constructor and has to stay valid until the world has quit.
    TempFolder folder;
    std::unique_ptr<BaseLevel> level;
    Ref<Table> table;
    // Counts the lone blender's own completions after FilledBlender, but those of the boxes
    // manager after Play.
    int completions = 0;
    // Results of RunNextStage in the order they came: empty while fruits are still missing, {true,
    // false} once blending begins, then {false, false} when the juice is done.
    std::vector<std::pair<bool, bool>> stages;
};

TEST_F(JuiceLevelTest, TappedFruitsFallIntoTheBlenderWhichThenTakesTheButtonAndShowsTheirMeanColour) {
    // Apple is ordered twice so that the juice's colour shows whether each fruit is counted or
    // just each kind.
    const CustomersOrder order = JuiceOrder({"Apple", "Orange", "Apple"});
    Play(order);
    EXPECT_EQ(level->TrackingName(), "blender");
    EXPECT_EQ(level->UIType(), UIContainerType::Combined);
    BlenderBox& blender = TheBlender();
    EXPECT_TRUE(blender.AutoCatchItems()) << "the shipped settings play by tapping";
    EXPECT_EQ(int(blender.TargetsUiOptions()), 65537);
    EXPECT_FALSE(blender.Button()->GetRequiredModule<BlenderInteractionModule>().Enabled());
    StepSeconds(7);
    ASSERT_TRUE(table->IsItemsGenerated());

    std::map<Guid, int> wanted{{Good("Apple").Id(), 2}, {Good("Orange").Id(), 1}};
    for (const Ref<Item>& good : table->Items()) {
        EXPECT_NE(good->TryGetModule<ColorDataModule>(), nullptr) << good->Name() << " cannot colour a juice";
        if (wanted[good->Id()]-- > 0) {
            // Runs the collecting action directly in place of a tap on the fruit, then leaves a
            // short gap before the next one.
            good->TryGetModule<ExtendedCollectAction>()->DoThing();
            StepSeconds(0.3f);
        }
    }
    StepSeconds(3);
    ASSERT_EQ(stages, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(blender.CollectedItems().size(), 3u);
    for (const Ref<Item>& fruit : blender.CollectedItems()) {
        // Position relative to the blender's foot. The horizontal distance from the jar's axis
        // must stay under 0.4 and the height above 0.4: an offset of (0.3, 0.9, 0.2) is 0.36 from
        // the axis and passes, while a fruit lying on the counter beside the jar fails.
        const Vector3 at = fruit->GetTransform().Position() - blender.GetTransform().Position();
        EXPECT_LT(std::hypot(at.x, at.z), 0.4f) << fruit->Name() << " is not in the jar";
        EXPECT_GT(at.y, 0.4f) << fruit->Name() << " is not in the jar";
    }
    EXPECT_TRUE(blender.Enabled()) << "blending runs on the box that its completion switched off";
    EXPECT_TRUE(blender.IsItemsCollected());
    EXPECT_TRUE(blender.Button()->GetRequiredModule<BlenderInteractionModule>().Enabled());
    const Color apple = Good("Apple").GetRequiredModule<ColorDataModule>().Data();
    const Color orange = Good("Orange").GetRequiredModule<ColorDataModule>().Data();
    // The mean is weighted by fruit. With red at 0.9 for the apple and 0.6 for the orange, two
    // apples and one orange give 0.8, where a mean over kinds would give 0.75.
    EXPECT_NEAR(blender.GetColor().r, (2 * apple.r + orange.r) / 3, 1e-4f);
    EXPECT_NEAR(blender.GetColor().b, (2 * apple.b + orange.b) / 3, 1e-4f);

    StepSeconds(1);
    for (const Ref<Item>& good : table->Items()) {
        // Collected fruits are left out, since only those still on the table could be tapped by
        // mistake. The module exists here because the shipped settings play by tapping; under Drag
        // it is absent.
        if (!good->IsCollected()) {
            EXPECT_FALSE(good->TryGetModule<SimpleTapModule>()->Enabled()) << "the table's fruits rest while blending";
        }
    }

    Press(blender, true);
    // Reaching the finishing fill is not enough, as the juice is finished when the motor stops.
    // The half second after letting go covers its run-down.
    HoldUntil(blender, 0.75f);
    Press(blender, false);
    StepSeconds(0.5f);
    EXPECT_TRUE(blender.IsCompleted());
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages.back(), std::make_pair(false, false)) << "the finished juice ends the part";
}

// The helper has already shown that the fruit blocks an unmasked ray. This passes when, with
// blending begun, the same ray under the game camera's layers goes through the fruit and meets the
// button.
TEST_F(JuiceLevelTest, WhileBlendingATouchOnTheButtonPassesAFruitLyingBeforeIt) {
    const Item* touched = TouchedThroughAFruitBeforeTheButton();
    EXPECT_EQ(touched, TheBlender().Button())
        << "the shipped settings play by tapping; the touch found " << (touched ? touched->Name() : "nothing");
}

TEST_F(JuiceLevelTest, WhileBlendingATouchOnTheButtonPassesAFruitLyingBeforeItWhenDragging) {
    // The input type has to be changed before Play, because the goods are set up there with the
    // modules that suit it.
    ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
    const Item* touched = TouchedThroughAFruitBeforeTheButton();
    EXPECT_EQ(touched, TheBlender().Button()) << "the touch found " << (touched ? touched->Name() : "nothing");
}

TEST_F(JuiceLevelTest, DraggingLeavesTheBlenderToCatchOnlyReleasedFruitsAndBlendingMakesTheFruitsStill) {
    ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
    Play(JuiceOrder({"Banana", "Banana"}));
    EXPECT_FALSE(TheBlender().AutoCatchItems());
    StepSeconds(2);
    // With no goods on the table the loop below would pass without checking anything.
    ASSERT_FALSE(table->Items().empty());
    for (const Ref<Item>& good : table->Items())
        EXPECT_EQ(good->TryGetModule<SimpleTapModule>(), nullptr);
}

TEST_F(JuiceLevelTest, EveryFruitOnTheTableIsCarriedClearOverTheJarsRim) {
    ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
    QyInputManager& input = SceneObject::Create("DragInput").AddComponent<QyInputManager>();
    LevelSetting::GetFor(Setting::Blender)->PrepareInput();
    Play(JuiceOrder({"Orange", "Banana", "Strawberry", "Kiwi"}));
    StepSeconds(2);
    // The highest top among the jar's solid colliders. Triggers are skipped because they do not
    // stop a fruit, and the very low start lets the first solid part replace it.
    float rim = -1e9f;
    for (const Collider* part : TheBlender().Owner().GetComponentsInChildren<Collider>())
        if (!part->IsTrigger())
            rim = std::max(rim, part->WorldBounds().second.y);
    // A held good's origin rides at the touch's point on the drag plane, lifted by the grab anchor.
    const float carried = input.ItemsDragPlane().ClosestPoint(Vector3(0)).y + input.GrabAnchor();
    ASSERT_FALSE(table->Items().empty());
    for (const Ref<Item>& good : table->Items()) {
        const Vector3 origin = good->GetTransform().Position();
        for (const Collider* part : good->Owner().GetComponentsInChildren<Collider>()) {
            if (!part->IsTrigger()) {
                // The bracket is how far the collider hangs below the fruit's origin. With the
                // origin carried at height 9 and a hang of 0.5, the underside passes at 8.5, and
                // that must be above the rim.
                EXPECT_GT(carried - (origin.y - part->WorldBounds().first.y), rim) << good->Name();
            }
        }
    }
}

TEST_F(JuiceLevelTest, AFruitLetGoBehindTheJarIsPulledOverItsMouthAndFallsIn) {
    ClonePlacement placement;
    placement.position = Vector3(-1.7f, 6.5f, 0);
    BlenderBox& blender = *Resources::Instantiate("templates/boxes/Blender", placement).GetComponent<BlenderBox>();
    Step(1);
    blender.InitWith(std::vector<Ref<Item>>{&Good("Orange")});
    const Vector3 base = blender.GetTransform().Position();
    ClonePlacement behind;
    // Starts 0.7 from the jar's axis and below the mouth, outside the wall, so a plain fall would
    // miss the jar. The catch is accepted at once, and the 1.5 seconds that follow are for the
    // fruit to be pulled over and drop in.
    behind.position = base + Vector3(0.7f, 1.2f, 0);
    Item& fruit = *Resources::Instantiate("Orange", behind).GetComponent<Item>();
    fruit.GetTransform().SetLocalScale(Vector3(1));
    blender.ProcessingItem = &fruit;
    ASSERT_EQ(blender.TryCollect(true), BaseBox::CollectingAttemptResult::Collected);
    StepSeconds(1.5f);
    const Vector3 inside = fruit.GetTransform().Position() - base;
    EXPECT_LT(std::hypot(inside.x, inside.z), 0.4f) << "the fruit is not in the jar";
    EXPECT_LT(inside.y, 1.4f) << "the fruit is not in the jar";
}

TEST_F(JuiceLevelTest, TheMotorFillsWhileHeldAndFinishesOnlyWhenItStopsPastTheFinishingFill) {
    BlenderBox& blender = FilledBlender({"Apple", "Pear"});
    ASSERT_EQ(completions, 1) << "catching the fruits completes the box once";
    MeshDrawer& juice = *blender.Owner().GetTransform().Find("Body/Jar/Juice")->Owner().GetComponent<MeshDrawer>();
    EXPECT_TRUE(juice.Owner().ActiveInHierarchy());

    Press(blender, true);
    EXPECT_GT(blender.CurrentNormalizedAcceleration(), 0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(blender.NormalizedSpeed(), 1);
    // One second at a quarter of the jar a second would give 0.25; the factor 0.9 allows for the
    // time the motor takes to reach full speed. That makes 0.225, give or take 0.03.
    EXPECT_NEAR(blender.JuiceMakingProgress(), 0.25f * 0.9f, 0.03f) << "a quarter of the jar a second at full speed";
    EXPECT_NEAR(juice.GetMaterial()->GetFloat(BlenderBox::FillAmount), blender.JuiceMakingProgress(), 1e-6f);

    Press(blender, false);
    StepSeconds(0.5f);
    EXPECT_EQ(blender.NormalizedSpeed(), 0);
    EXPECT_EQ(blender.CurrentNormalizedAcceleration(), 0);
    EXPECT_FALSE(blender.IsCompleted()) << "a motor that stops short of the finishing fill leaves the juice unmade";
    EXPECT_EQ(completions, 1);

    Press(blender, true);
    // Lets go right at the finishing fill. The checks after it bracket the run-down: still
    // unfinished 0.1 seconds after release, finished by 0.3.
    HoldUntil(blender, BlenderBox::WinZone);
    Press(blender, false);
    StepSeconds(0.1f);
    EXPECT_FALSE(blender.IsCompleted()) << "the motor still runs down";
    StepSeconds(0.2f);
    EXPECT_TRUE(blender.IsCompleted());
    EXPECT_EQ(completions, 2);

    // Pressing again must neither spin the motor nor raise a third completion.
    Press(blender, true);
    StepSeconds(0.5f);
    EXPECT_EQ(blender.NormalizedSpeed(), 0) << "a finished juice ignores the button";
    EXPECT_EQ(completions, 2);
}

TEST_F(JuiceLevelTest, HoldingOnAtAFullJarOverloadsTheMotorWhichStopsAndFinishes) {
    BlenderBox& blender = FilledBlender({"Cherry"});
    Press(blender, true);
    HoldUntil(blender, 1);
    // Exact equality holds because the fill is capped at 1 and does not merely come near it.
    ASSERT_EQ(blender.JuiceMakingProgress(), 1);
    // The button stays down through all the waits. The overload has to set in between 0.4 and 0.8
    // seconds after the jar is full, and the last 0.3 seconds let the motor run down, so the juice
    // finishes without a release.
    StepSeconds(0.4f);
    EXPECT_GT(blender.CurrentNormalizedAcceleration(), 0) << "not yet overloaded";
    StepSeconds(0.4f);
    EXPECT_LE(blender.CurrentNormalizedAcceleration(), 0) << "overloaded while still held";
    StepSeconds(0.3f);
    EXPECT_TRUE(blender.IsCompleted());
    EXPECT_EQ(completions, 2);
}

TEST_F(JuiceLevelTest, FruitsShrinkToHalfOverTheFirstHalfOfTheFillAndAreHiddenFromThenOn) {
    BlenderBox& blender = FilledBlender({"Apple", "Orange"});
    const float start = blender.CollectedItems().front()->GetTransform().LocalScale().x;
    struct Row {
        float fill;
        float scale; ///< of the start scale
        bool shown;
    };
    // The shrinking is not linear: a quarter fill is halfway through it, yet the scale has dropped
    // by 0.125 and not 0.25, which fits 1 - 0.5 * t * t with t = 0.5. At exactly half the fruit is
    // already hidden, and the scale then stays at one half.
    const Row rows[] = {{0, 1, true}, {0.25f, 0.875f, true}, {0.5f, 0.5f, false}, {0.9f, 0.5f, false}};
    for (const Row& row : rows) {
        // No step follows, so scale and visibility must be updated by the setter itself and not on
        // a later frame.
        blender.SetJuiceMakingProgress(row.fill);
        for (const Ref<Item>& fruit : blender.CollectedItems()) {
            EXPECT_NEAR(fruit->GetTransform().LocalScale().x, start * row.scale, 1e-4f) << row.fill;
            // The qualified call reads the flag as Component defines it, whatever the renderer's
            // own class declares under that name.
            EXPECT_EQ(fruit->MeshRenderer()->Component::Enabled(), row.shown) << row.fill;
        }
    }
    blender.SetJuiceMakingProgress(2);
    EXPECT_EQ(blender.JuiceMakingProgress(), 1);
}

TEST_F(JuiceLevelTest, ARestartedOrderEmptiesTheBlenderAndSilencesItsButton) {
    BlenderBox& blender = FilledBlender({"Apple"});
    Press(blender, true);
    StepSeconds(0.5f);
    // Restarts while the motor is spinning and the button is still held, with no release in
    // between. No time is stepped before the checks, so everything must be reset by the time
    // InitWith returns.
    blender.InitWith(std::vector<Ref<Item>>{&Good("Apple")});
    EXPECT_EQ(blender.JuiceMakingProgress(), 0);
    EXPECT_FALSE(blender.IsItemsCollected());
    EXPECT_EQ(blender.NormalizedSpeed(), 0);
    EXPECT_FALSE(blender.Button()->GetRequiredModule<BlenderInteractionModule>().Enabled());
    EXPECT_FALSE(blender.Owner().GetTransform().Find("Body/Jar/Juice")->Owner().ActiveSelf());
    EXPECT_TRUE(blender.Owner().GetTransform().Find("Body/Trigger")->Owner().GetComponent<Collider>()->Enabled());
}

TEST_F(JuiceLevelTest, TheCustomersGlassWaitsOutOfSightInTheBlendersColour) {
    const CustomersOrder order = JuiceOrder({"Strawberry", "Kiwi"});
    JuiceLevel juice;
    BlenderBox& blender = FilledBlender({"Strawberry", "Kiwi"});
    // The level must be given the blender before it is asked for the customer's box, since the
    // glass takes its colour from that blender.
    juice.PrepareLevelToStart(*Resources::Instantiate("templates/tables/JuiceTable").GetComponent<Table>(),
                              std::vector<Ref<TargetBox>>{&blender});
    TargetBox& box = juice.GetBoxForCustomer(order, boxesManager->GetTransform(), {});
    auto* glass = dynamic_cast<Glass*>(&box);
    ASSERT_NE(glass, nullptr);
    const Vector3 at = box.GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(at, BaseLevel::OrderFakeBoxPosition), 0, 1e-4f);
    EXPECT_EQ(juice.FinalOrderGenerator(), nullptr) << "the glass holds juice, not goods";
    const Material& material =
        *box.Owner().GetTransform().Find("Juice")->Owner().GetComponent<MeshDrawer>()->GetMaterial();
    EXPECT_EQ(material.GetColor("_MainColor"), blender.GetColor());
    // The shader value is a world height, so it is compared with the glass's world position: 0.78
    // above it.
    EXPECT_NEAR(material.GetVector("_BottomPos").y, box.GetTransform().Position().y + 0.08f + 0.7f, 1e-4f);
}

TEST_F(JuiceLevelTest, TheMenuBoardAndFillersOfferOnlyGoodsThatColourAJuice) {
    CustomersOrder order = JuiceOrder({"Apple", "Banana"});
    BlenderMenuComposer composer(order);
    Item* targets[] = {&Good("Apple"), &Good("Banana")};
    // The fillers on a page may differ from call to call, so the rules are checked over ten pages.
    for (int i = 0; i < 10; ++i) {
        const std::vector<Item*> page = composer.GetMenuBoardItems(3, Good("Apple"), targets, 0);
        ASSERT_EQ(page.size(), 3u);
        EXPECT_EQ(std::ranges::count(page, &Good("Apple")), 1);
        EXPECT_EQ(std::ranges::count(page, &Good("Banana")), 0) << "another target is never offered";
        for (Item* item : page)
            EXPECT_TRUE(item->IsModuleExists<ColorDataModule>()) << item->Name();
    }
    // A replacement needs the first two ids to match and the third good to carry a colour. Kiwi
    // passes both; Carrot fails on colour, and Banana against Apple fails on the match.
    EXPECT_EQ(composer.GetReplacementItem(Good("Apple").Id(), Good("Apple").Id(), Good("Kiwi").Id()), &Good("Kiwi"));
    EXPECT_EQ(composer.GetReplacementItem(Good("Apple").Id(), Good("Apple").Id(), Good("Carrot").Id()), nullptr)
        << "a good that cannot colour a juice replaces nothing";
    EXPECT_EQ(composer.GetReplacementItem(Good("Banana").Id(), Good("Apple").Id(), Good("Kiwi").Id()), nullptr);

    JuiceItemsGenerator& generator = SceneObject::Create("Generator").AddComponent<JuiceItemsGenerator>();
    // A usable filler comes back unchanged, an unusable one as an empty reference.
    EXPECT_EQ(generator.SelectAvailableTrashItem(&Good("Pear")).Get(), &Good("Pear"));
    EXPECT_EQ(generator.SelectAvailableTrashItem(&Good("Carrot")).Get(), nullptr);
}

TEST_F(JuiceLevelTest, TheDespawnActionShrinksItsGoodAwayOnce) {
    Item& fruit = *Resources::Instantiate("Apple").GetComponent<Item>();
    BlenderItemDespawnAction& action = fruit.Owner().AddComponent<BlenderItemDespawnAction>();
    const float start = fruit.GetTransform().LocalScale().x;
    action.DoThing();
    StepSeconds(0.4f);
    EXPECT_LT(fruit.GetTransform().LocalScale().x, start);
    // Called again while the shrinking is under way. The good must still end switched off at
    // ShrunkScale, which is compared as a local scale and not as a share of the starting one.
    action.DoThing();
    StepSeconds(0.6f);
    EXPECT_FALSE(fruit.Owner().ActiveSelf());
    EXPECT_NEAR(fruit.GetTransform().LocalScale().x, BlenderItemDespawnAction::ShrunkScale, 1e-4f);
}

} // namespace

namespace {

TEST_F(JuiceLevelTest, CaughtFruitsSwirlInsideTheJarUntilTheJuiceIsDone) {
    // Spun at full speed, the fruits race round the jar's thin walls; one that leaves it falls out of the world and
    // still colours the juice.
    ASSERT_EQ(FromJson(*GameSettings::Instance(), R"({"_inputModuleType": "Drag"})"), "");
    Play(JuiceOrder({"Apple", "Orange", "Banana", "Kiwi"}));
    StepSeconds(2);
    BlenderBox& blender = TheBlender();
    const Vector3 mouth = blender.GetTransform().Position() + Vector3(0, 1.6f, 0);
    std::map<Guid, int> wanted{
        {Good("Apple").Id(), 1}, {Good("Orange").Id(), 1}, {Good("Banana").Id(), 1}, {Good("Kiwi").Id(), 1}};
    for (const Ref<Item>& good : table->Items())
        if (wanted[good->Id()]-- > 0) {
            // Puts the fruit at the mouth and clears its velocity, since moving a body does not
            // stop it. The pause after each catch lets the fruit drop clear before the next takes
            // its place.
            good->GetTransform().SetPosition(mouth);
            good->GetRigidbody()->SetVelocity(Vector3(0));
            blender.ProcessingItem = good.Get();
            ASSERT_EQ(blender.TryCollect(true), BaseBox::CollectingAttemptResult::Collected);
            StepSeconds(0.3f);
        }
    StepSeconds(1.5f);
    ASSERT_EQ(stages.size(), 1u) << "blending has not begun";
    ASSERT_EQ(blender.CollectedItems().size(), 4u);

    const Vector3 base = blender.GetTransform().Position();
    Press(blender, true);
    // At most ten seconds. The button is never released, so the juice is finished by the overload
    // at a full jar, and the fruits are watched at full speed for as long as possible.
    for (int frame = 0; frame < 600 && !blender.IsCompleted(); ++frame) {
        StepSeconds(1.0f / 60);
        for (const Ref<Item>& fruit : blender.CollectedItems()) {
            const Vector3 at = fruit->GetTransform().Position() - base;
            // Checked on every frame, so a fruit that slips out is reported at the fill where it
            // happened. The limits are wider than for fruits at rest, as spinning presses them
            // outwards; an offset of (0.3, 0.8, 0.45) is 0.54 from the axis and fails.
            ASSERT_TRUE(std::hypot(at.x, at.z) < 0.5f && at.y > 0.3f && at.y < 1.6f)
                << fruit->Name() << " left the jar at fill " << blender.JuiceMakingProgress() << ": (" << at.x << ", "
                << at.y << ", " << at.z << ") from the blender's foot";
        }
    }
    // The loop also ends when its frames run out, so completion is checked separately.
    EXPECT_TRUE(blender.IsCompleted());
}

} // namespace
