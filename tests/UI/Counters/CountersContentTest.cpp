/*
 * Loads the shipped HUD template and drives its counters manager through a table of layouts,
 * checking which container and counter types each one builds, how many counters it has and what
 * icon they carry. One box holding two apples feeds all the rows, and the same manager is set up
 * again for each, so a row also shows that switching from the preceding layout works. Every row
 * ends with a show and a hide, which leaves the display hidden before the next one starts.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Framework/DesignerReference.h"
#include "Items/Boxes/TargetBox.h"
#include "Support/TestWorld.h"
#include "UI/Counters/CombinedCountersContainer.h"
#include "UI/Counters/ContainersCountersManager.h"
#include "UI/Counters/JointedCountersContainer.h"
#include "UI/Counters/SingleCountersContainer.h"
#include "UI/Counters/Targets/DrinksTargetCounter.h"
#include "UI/Counters/Targets/SingleTargetContainer.h"
#include "UI/Hud/QuillHudManager.h"

#include <typeinfo>

namespace {

class CountersContentTest : public TestWorld {};

TEST_F(CountersContentTest, EveryLayoutOfTheShippedDisplayBuildsCountersOfTheBoxesGoods) {
    Resources::Instantiate("templates/ui/Hud");
    auto* manager =
        dynamic_cast<ContainersCountersManager*>(QuillHudManager::Instance()->GetContainersCountersManager());
    ASSERT_NE(manager, nullptr);
    SceneObject& boxTemplate = SceneObject::CreateTemplate("Box");
    SetFields(boxTemplate.AddComponent<Item>(), R"({"_id":"5a0c1d2e-0000-4000-8000-00000000b0c5","_name":"Box"})");
    boxTemplate.AddComponent<TargetBox>();
    TargetBox& box = *Clone(boxTemplate).GetComponent<TargetBox>();
    Item& apple = *Resources::Template("templates/items/Apple").GetComponent<Item>();
    // The same good goes in twice on purpose: the Single layout makes one counter per item, so it
    // expects 2, while the other layouts share one counter for the pair and expect 1.
    box.InitWith({&apple, &apple});

    struct Row {
        UIContainerType type;
        // std::type_info can't be copied, but its objects live until the program ends, so a row
        // can hold references to them.
        const std::type_info& container;
        const std::type_info& counter;
        size_t counters;
    };
    const Row rows[] = {
        {UIContainerType::Jointed, typeid(JointedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::Combined, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::Drinks, typeid(CombinedCountersContainer), typeid(DrinksTargetCounter), 1},
        {UIContainerType::Horror, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::Scales, typeid(JointedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::Burger, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::CombinedStage2, typeid(CombinedCountersContainer), typeid(IconTargetCounter), 1},
        {UIContainerType::Single, typeid(SingleCountersContainer), typeid(SingleTargetContainer), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.type));
        // The message has to be expected before Init, because Init builds the drinks counter that
        // looks for the picture.
        if (row.type == UIContainerType::Drinks)
            log.Expect("[LiquidContainerCounterContent] no interface picture for 'Apple'");
        manager->Init(row.type, {&box});
        CountersContainerBase* container = manager->ActiveCountersContainer();
        ASSERT_NE(container, nullptr);
        // typeid on the dereferenced pointer gives the exact dynamic type, so a class derived from
        // the expected one would fail here.
        EXPECT_EQ(typeid(*container), row.container);
        ASSERT_EQ(container->CountersContainers().size(), row.counters);
        // The reference cast throws when the first counter isn't an IconTargetCounter, so the
        // drinks and single kinds must derive from it too.
        auto& counter = dynamic_cast<IconTargetCounter&>(*container->CountersContainers()[0]);
        EXPECT_EQ(typeid(counter), row.counter);
        ASSERT_NE(counter.ItemIcon(), nullptr);
        EXPECT_EQ(counter.ItemIcon()->Name(), "Apple");
        EXPECT_EQ(counter.ItemIcon()->Owner().Layer(), 5);
        manager->Show(0, false);
        StepSeconds(1.2);
        EXPECT_FLOAT_EQ(counter.Owner().Find("Group")->GetComponent<UiGroup>()->Alpha(), 1);
        bool hidden = false;
        manager->Hide(0, false, [&] { hidden = true; });
        // The callback writes to a local of this iteration, so the hide has to finish before the
        // iteration ends.
        StepSeconds(1.2);
        EXPECT_TRUE(hidden);
    }
}

} // namespace
