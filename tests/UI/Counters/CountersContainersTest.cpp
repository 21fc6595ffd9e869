/*
 * Checks how combined, single and jointed containers turn the goods a box wants into counters, how
 * collecting goods moves those counters, and in what order counters and panel come and go. Each
 * test makes a box and a container, and calls Init with the box before reading any counter.
 * Collecting a good then changes the counts, while showing and hiding play out as time is stepped.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "UI/Counters/CombinedCountersContainer.h"
#include "UI/Counters/CountersTable.h"
#include "UI/Counters/JointedCountersContainer.h"
#include "UI/Counters/SingleCountersContainer.h"
#include "UI/Counters/Targets/SingleTargetContainer.h"

namespace {

class CountersContainersTest : public CountersTable {};

IconTargetCounter& CounterAt(const CountersContainerBase& container, size_t index) {
    // A missing index or a counter of another type throws here, so a wrong setup fails at once
    // instead of giving false readings.
    return dynamic_cast<IconTargetCounter&>(*container.CountersContainers().at(index));
}

TEST_F(CountersContainersTest, ACombinedContainerCountsEachDifferentGoodOnce) {
    struct Row {
        bool showQuantity;
        bool appleNumberShown;
        bool cherryNumberShown;
    };
    // With quantities switched off, the apples still show their number because two are wanted,
    // while the single cherry shows none.
    for (const Row& row : {Row{true, true, true}, Row{false, true, false}}) {
        SCOPED_TRACE(row.showQuantity);
        TargetBox& box = Box({"Apple", "Apple", "Cherry"});
        // The extra text starts with a comma because it is joined on behind other JSON fields.
        CountersContainerBase& container = Container<CombinedCountersContainer>(
            Counter(), std::string(R"(,"_showCountersQuantity":)") + (row.showQuantity ? "true" : "false"));
        container.Init({&box});
        ASSERT_EQ(container.CountersContainers().size(), 2u);
        IconTargetCounter& apples = CounterAt(container, 0);
        IconTargetCounter& cherries = CounterAt(container, 1);
        EXPECT_EQ(apples.ItemIcon()->Name(), "Apple");
        EXPECT_EQ(apples.Total(), 2);
        // The number shown is what is left to collect, total minus current: 2 - 0 here, and 1
        // after one apple.
        EXPECT_EQ(NumberOf(apples), "2");
        EXPECT_EQ(cherries.ItemIcon()->Name(), "Cherry");
        EXPECT_EQ(cherries.Total(), 1);
        EXPECT_EQ(apples.IsQuantityVisible(), row.appleNumberShown);
        EXPECT_EQ(cherries.IsQuantityVisible(), row.cherryNumberShown);
        EXPECT_EQ(apples.ItemIcon()->GetTransform().Parent(), &apples.Owner().Find("Group/Icon")->GetTransform());

        Collect(box, "Cherry");
        EXPECT_EQ(apples.Current(), 0) << "an icon counter counts only its own good";
        Collect(box, "Apple");
        EXPECT_EQ(NumberOf(apples), "1");
    }
}

TEST_F(CountersContainersTest, EqualGoodsOfASingleContainerFillTheirCountersOneAfterTheOther) {
    TargetBox& box = Box({"Apple", "Apple"});
    CountersContainerBase& container = Container<SingleCountersContainer>(Counter<SingleTargetContainer>());
    container.Init({&box});
    ASSERT_EQ(container.CountersContainers().size(), 2u);
    IconTargetCounter& first = CounterAt(container, 0);
    IconTargetCounter& second = CounterAt(container, 1);
    EXPECT_FALSE(first.IsQuantityVisible());
    EXPECT_EQ(first.Total(), 1);

    // Both counters want an apple, but one apple may complete only the first. If each counter took
    // every matching good, both would finish here.
    Collect(box, "Apple");
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FALSE(second.IsComplete());
    Collect(box, "Apple");
    EXPECT_TRUE(second.IsComplete());
}

TEST_F(CountersContainersTest, AJointedCounterStandsOverItsBoxAndCountsWhatItAlreadyHolds) {
    SceneObject& eye = SceneObject::Create("Table Camera");
    eye.GetTransform().SetPosition({-8, 10, 0});
    eye.GetTransform().LookAt({0, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    TargetBox& box = Box({"Apple", "Apple", "Apple"});
    // The apple is collected before the container exists, so Init itself has to count it: 1 of 3
    // held, 2 left to show.
    Collect(box, "Apple");
    CountersContainerBase& container = Container<JointedCountersContainer>(Counter(), R"(,"_gameCamera":3)", {&camera});
    container.Owner().AddComponent<Canvas>();
    container.Init({&box});
    ASSERT_EQ(container.CountersContainers().size(), 1u);
    IconTargetCounter& counter = CounterAt(container, 0);
    EXPECT_EQ(counter.Total(), 3);
    EXPECT_EQ(counter.Current(), 1);
    EXPECT_EQ(NumberOf(counter), "2");

    // The expected place is worked out separately: the box position plus its counter offset goes
    // to screen coordinates, then into the container's local ones. ScreenToLocal may give no
    // result, so it is checked before use.
    const Vector2 screen(camera.WorldToScreen(box.GetTransform().Position() + box.CounterOffset()));
    const auto& rect = dynamic_cast<const UiRect&>(container.GetTransform());
    const std::optional<Vector2> expected = rect.ScreenToLocal(screen);
    ASSERT_TRUE(expected);
    const Vector3 placed = counter.GetTransform().LocalPosition();
    EXPECT_NEAR(placed.x, expected->x, 0.5f);
    EXPECT_NEAR(placed.y, expected->y, 0.5f);
    EXPECT_EQ(placed.z, 0);
}

TEST_F(CountersContainersTest, CountersAndTheirPanelComeAndGoInTurn) {
    TargetBox& box = Box({"Apple", "Cherry", "Kiwi"});
    CountersContainerBase& container = Container<CombinedCountersContainer>(Counter());
    container.Init({&box});
    auto alphaOf = [&](size_t index) {
        return CounterAt(container, index).Owner().Find("Group")->GetComponent<UiGroup>()->Alpha();
    };
    auto panelAlpha = [&] { return background->Owner().GetComponent<UiGroup>()->Alpha(); };

    container.Show(0, false);
    // 0.15 s falls between the two starts, so the panel is already fading in while the first
    // counter is still invisible.
    StepSeconds(0.15);
    EXPECT_GT(panelAlpha(), 0) << "the panel starts at 0.1 s";
    EXPECT_EQ(alphaOf(0), 0) << "the first counter starts at 0.2 s";
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(alphaOf(2), 1);

    int done = 0;
    container.Hide(0, false, [&] { ++done; });
    // At 0.75 s the panel is still shrinking and the callback must wait; at 0.85 s both are
    // finished.
    StepSeconds(0.75);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(background->Owner().ActiveSelf()) << "the panel shrinks from 0.4 s to 0.8 s";
    StepSeconds(0.1);
    EXPECT_EQ(done, 1) << "done 0.4 s after the panel's hide began";
    EXPECT_FALSE(background->Owner().ActiveSelf());

    // The hide has just switched the panel off, and passing true here must leave it off, whereas
    // the first Show with false brought it in.
    container.Show(0, true);
    StepSeconds(1);
    EXPECT_FALSE(background->Owner().ActiveSelf()) << "counters of the next stage leave the panel alone";
}

} // namespace
