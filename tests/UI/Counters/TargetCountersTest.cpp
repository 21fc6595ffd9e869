/*
 * Follows single counters through their life against a real box: set up with a good and a needed
 * amount, told of each collected good by the box, then completed or let go. The box is the only
 * link between Collect and a counter, so what the tests read back (number, fade, tick) shows how
 * the counter reacts to the box's news. World time has to be stepped between a collection and a
 * check of anything animated.
 */
#include "UI/Counters/CountersTable.h"
#include "UI/Counters/Targets/DrinksTargetCounter.h"

namespace {

class TargetCountersTest : public CountersTable {
protected:
    static float GroupAlpha(const TargetCounterBase& counter) {
        return counter.Owner().Find("Group")->GetComponent<UiGroup>()->Alpha();
    }
};

TEST_F(TargetCountersTest, TheLastHitHidesTheCounterOrTicksItWithoutEverShowingZero) {
    struct Row {
        const char* fields;
        bool hides;
    };
    // The fields text is spliced into the middle of the designer JSON, hence its leading comma.
    // The empty row leaves the default in force, which is to hide on completion.
    for (const Row& row : {Row{"", true}, Row{R"(,"_hideOnComplete":false)", false}}) {
        SCOPED_TRACE(row.hides);
        TargetBox& box = Box({"Apple", "Apple"});
        IconTargetCounter& counter = Counter(row.fields);
        counter.InitWith(box, Template("Apple"), 2, 0);
        int hid = 0;
        counter.Hid.Add(&counter, [&](TargetCounterBase&) { ++hid; });
        counter.Show(0);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(GroupAlpha(counter), 1);

        Collect(box, "Apple");
        EXPECT_EQ(NumberOf(counter), "1");
        // Samples the bounce near its peak; the 0.3 s that follow keep the second hit apart from
        // the first.
        StepSeconds(0.1);
        EXPECT_GT(counter.GetTransform().LocalScale().x, 1.2f) << "a hit bounces the counter";
        StepSeconds(0.3);
        Collect(box, "Apple");
        EXPECT_TRUE(counter.IsComplete());
        // Two were needed and two collected, so nothing remains, yet the text keeps the 1 from the
        // first hit: completion is shown by hiding or by the tick, not by a 0.
        EXPECT_EQ(NumberOf(counter), "1");
        StepSeconds(1);
        const UiImage& check = *counter.Owner().Find("Group/Check")->GetComponent<UiImage>();
        if (row.hides) {
            EXPECT_EQ(hid, 1);
            EXPECT_FALSE(counter.ItemIcon()->Owner().ActiveSelf());
            EXPECT_FLOAT_EQ(GroupAlpha(counter), 0);
            EXPECT_FLOAT_EQ(check.GetColor().a, 0);
        } else {
            EXPECT_EQ(hid, 0);
            EXPECT_FALSE(counter.IsQuantityVisible()) << "the number faded out and went";
            EXPECT_FLOAT_EQ(check.GetColor().a, 1);
            EXPECT_FLOAT_EQ(GroupAlpha(counter), 1);
        }
    }
}

TEST_F(TargetCountersTest, AFollowedBoxIsLeftAloneAfterDeinitAndTheCopyIsReplacedOnANewSetUp) {
    TargetBox& box = Box({"Apple", "Apple"});
    IconTargetCounter& counter = Counter();
    counter.InitWith(box, Template("Apple"), 2, 0);
    // A Ref reads as null once its object is destroyed, which is how the test later sees that the
    // first copy has gone.
    Ref<Item> firstCopy = counter.ItemIcon();
    EXPECT_EQ(counter.GetItem(), firstCopy.Get()) << "the counter's good is its interface copy";
    EXPECT_EQ(firstCopy->Owner().Layer(), 5);

    counter.InitWith(box, Template("Cherry"), 1, 0);
    // The old copy is destroyed by the end of a frame, so one has to run before the Ref is
    // checked.
    Step();
    EXPECT_EQ(counter.ItemIcon()->Name(), "Cherry");
    EXPECT_EQ(firstCopy.Get(), nullptr);

    counter.Deinit();
    Collect(box, "Apple");
    // The counter stays at 0 although its box has just collected an apple, so Deinit has cut the
    // link to the box.
    EXPECT_EQ(counter.Current(), 0);
}

TEST_F(TargetCountersTest, AQuantityCounterCountsEveryGoodOfItsBox) {
    TargetBox& box = Box({"Apple", "Cherry"});
    UiRect& rect = UiRect::Create("Counter");
    UiGroup& group = UiRect::Create("Group", &rect).Owner().AddComponent<UiGroup>();
    ::Text& text = rect.Owner().AddComponent<::Text>();
    QuantityTargetCounter& counter = rect.Owner().AddComponent<QuantityTargetCounter>();
    SetFields(counter, R"({"_group":0,"_text":1})", {&group, &text});
    // Set up for apples with 2 needed, yet the cherry below also counts: 2 goes to 1 on the cherry
    // and to complete on the apple.
    counter.InitWith(box, Template("Apple"), 2, 0);
    Collect(box, "Cherry");
    EXPECT_EQ(text.GetText(), "1");
    Collect(box, "Apple");
    EXPECT_TRUE(counter.IsComplete());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 0) << "complete, it hides";
}

TEST_F(TargetCountersTest, ADrinkCounterLeavesOutTheFirstPartOfItsCopy) {
    // The box itself serves as the good here because the test needs a copy with at least one child
    // to switch off.
    TargetBox& box = Box({"GoodsBox"});
    DrinksTargetCounter& counter = Counter<DrinksTargetCounter>();
    counter.InitWith(box, 0);
    ASSERT_GT(counter.ItemIcon()->GetTransform().ChildCount(), 0u);
    EXPECT_FALSE(counter.ItemIcon()->GetTransform().Child(0).Owner().ActiveSelf());
}

} // namespace
