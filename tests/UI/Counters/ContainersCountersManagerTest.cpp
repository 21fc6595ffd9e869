/*
 * Checks how the manager builds a counters container for a layout and removes it after a hide,
 * even when a new one starts in between. The fixture links one template to the Combined layout.
 * Tests call Init first, then Show or Hide, and step time; a Ref that has turned empty shows that
 * its container was destroyed.
 */
#include "UI/Counters/ContainersCountersManager.h"
#include "Support/StrictLogTest.h"
#include "UI/Counters/CombinedCountersContainer.h"
#include "UI/Counters/CountersTable.h"

namespace {

class ContainersCountersManagerTest : public CountersTable {
protected:
    ContainersCountersManagerTest() {
        CountersContainerBase& original = Container<CombinedCountersContainer>(Counter());
        UiRect& rect = UiRect::Create("Target Counters");
        manager = &rect.Owner().AddComponent<ContainersCountersManager>();
        SetFields(*manager, R"({"_containerLinks":[{"containerType":"Combined","countersContainerTemplate":0}]})",
                  {&original});
    }

    Ref<ContainersCountersManager> manager;
};

TEST_F(ContainersCountersManagerTest, AHideTakesDownTheContainerItWasStartedForAndCallsBack) {
    TargetBox& box = Box({"Apple", "Cherry"});
    manager->Init(UIContainerType::Combined, {&box});
    Ref<CountersContainerBase> first = manager->ActiveCountersContainer();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTransform().Parent(), &manager->GetTransform());
    EXPECT_TRUE(first->Owner().ActiveSelf());
    EXPECT_EQ(first->CountersContainers().size(), 2u);
    manager->Show(0, false);
    StepSeconds(1);

    int done = 0;
    manager->Hide(0, false, [&] { ++done; });
    StepSeconds(0.3);
    // The new container starts 0.3 s into the hide of the old one. When that hide ends it must
    // remove the container it began with, not whichever is active by then.
    manager->Init(UIContainerType::Combined, {&box});
    Ref<CountersContainerBase> restarted = manager->ActiveCountersContainer();
    manager->Show(0, false);
    StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(first) << "the hidden container is gone with its counters";
    ASSERT_TRUE(restarted) << "the restart's counters survive the earlier hide";
    EXPECT_EQ(manager->ActiveCountersContainer(), restarted.Get());

    // The surviving counter must still hear from the box, so one collected apple brings it to 1.
    Collect(box, "Apple");
    EXPECT_EQ(dynamic_cast<QuantityTargetCounter&>(*restarted->CountersContainers()[0]).Current(), 1);
}

TEST_F(ContainersCountersManagerTest, ASecondHideOfTheSameContainerNeverCallsBack) {
    TargetBox& box = Box({"Apple"});
    manager->Init(UIContainerType::Combined, {&box});
    int first = 0;
    int second = 0;
    manager->Hide(0, false, [&] { ++first; });
    // This hide comes while the first is still running, so its callback is dropped rather than
    // queued.
    manager->Hide(0, false, [&] { ++second; });
    StepSeconds(1.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(manager->ActiveCountersContainer(), nullptr);

    manager->Hide(0, false, [&] { ++second; });
    EXPECT_EQ(second, 1) << "without a container the callback runs at once";
}

TEST_F(ContainersCountersManagerTest, ALayoutWithoutATemplateBuildsNothing) {
    TargetBox& box = Box({"Apple"});
    // One message is expected, for Burger; None must build nothing either.
    log.Expect("no counters container for the layout Burger");
    manager->Init(UIContainerType::Burger, {&box});
    manager->Init(UIContainerType::None, {&box});
    EXPECT_EQ(manager->ActiveCountersContainer(), nullptr);
}

} // namespace
