/*
 * Runs the list tests twice, with removed elements destroyed and with them pooled, and then checks
 * the history caches on their own. SetUp gives the list its template and mode and records its
 * count and removal events as text in one shared vector. Tests fill the list through NewFlags,
 * which labels elements by index, so a recorded "remove 2" names the element made at index 2. The
 * vector is cleared before a call whose events are compared.
 */
#include "Utilities/Containers/TemplateList.h"
#include "Utilities/Containers/FloatHistoryCache.h"
#include "Utilities/Containers/Vector3HistoryCache.h"

#include "Support/TestWorld.h"

#include <string>
#include <vector>

using namespace Quib;

namespace {

class Badge : public Component {
public:
    int label = -1;
};
REGISTER_COMPONENT(Badge, Component);

class BadgeList : public TemplateList<Badge> {
public:
    // The list stores the opposite, so true here makes it keep removed elements for reuse.
    void SetPooled(bool pooled) { _destroyElements = !pooled; }
    void SetSource(Badge& source) { _source = &source; }
};
REGISTER_COMPONENT(TemplateList<Badge>, Component);
REGISTER_COMPONENT(BadgeList, TemplateList<Badge>);

class TemplateListTest : public TestWorld, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        list.SetSource(SceneObject::CreateTemplate("badge").AddComponent<Badge>());
        list.SetPooled(GetParam());
        list.CountChanged.Add(&list, [this](int count) { events.push_back("count " + std::to_string(count)); });
        list.ElementWillBeRemoved.Add(&list,
                                      [this](Badge& b) { events.push_back("remove " + std::to_string(b.label)); });
    }
    // Returns what Init reported per element: true for a fresh copy, false for one that was
    // already there or came back from the pool.
    std::vector<bool> NewFlags(int count) {
        std::vector<bool> flags;
        list.Init(count, [&](Badge& badge, int index, bool isNew) {
            badge.label = index;
            flags.push_back(isNew);
        });
        return flags;
    }
    bool pooled() const { return GetParam(); }

    BadgeList& list = SceneObject::Create("list").AddComponent<BadgeList>();
    std::vector<std::string> events;
};

} // namespace

TEST_P(TemplateListTest, InitCreatesWhatIsMissingAndRemovesTheExcess) {
    EXPECT_EQ(NewFlags(3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(list.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(list[2].Owner().Parent(), &list.Owner());
    events.clear();

    EXPECT_EQ(NewFlags(1), (std::vector<bool>{false}));
    EXPECT_EQ(list.Count(), 1);
    // Excess goes from the back, with the removal reported before the lowered count. The last
    // "count 1" comes from Init itself, which reports once more at the end.
    EXPECT_EQ(events, (std::vector<std::string>{"remove 2", "count 2", "remove 1", "count 1", "count 1"}));
    Step();
    EXPECT_EQ(list.Capacity(), pooled() ? 3 : 1);
    EXPECT_EQ(list.GetTransform().ChildCount(), pooled() ? 3u : 1u);

    // Pooled copies come back instead of new ones.
    EXPECT_EQ(NewFlags(3), (std::vector<bool>{false, !pooled(), !pooled()}));
    EXPECT_EQ(list.Count(), 3);
}

TEST_P(TemplateListTest, RemovingAnElementKeepsTheActiveOnesInFront) {
    NewFlags(3);
    // A Ref tests false once its object is destroyed, which the unpooled branch relies on.
    Ref<Badge> first = &list[0];
    list.RemoveElement(*first);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].label, 1);
    if (pooled()) {
        EXPECT_EQ(list.Capacity(), 3);
        // The released element moves behind the active ones: index 2 lies beyond Count 2 but
        // within Capacity 3.
        EXPECT_EQ(&list[2], first.Get());
        EXPECT_FALSE(first->Owner().ActiveSelf());
        EXPECT_EQ(first->GetTransform().SiblingIndex(), 2u);
        bool isNew = true;
        Badge& again = list.AddElement([&](Badge&, bool made) { isNew = made; });
        EXPECT_EQ(&again, first.Get());
        EXPECT_FALSE(isNew);
    } else {
        Step();
        EXPECT_FALSE(first);
    }
}

TEST_P(TemplateListTest, ClearingReportsRemovalsOnlyWhenAsked) {
    NewFlags(3);
    events.clear();
    list.ClearElements(true);
    // Clearing runs front to back and reports the count once, unlike the shrinking Init.
    EXPECT_EQ(events, (std::vector<std::string>{"remove 0", "remove 1", "remove 2", "count 0"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), pooled() ? 3 : 0);

    NewFlags(2);
    events.clear();
    list.ClearElements();
    EXPECT_EQ(events, (std::vector<std::string>{"count 0"}));
}

TEST_P(TemplateListTest, AddingInBulkReportsOnlyTheNewCount) {
    NewFlags(1);
    events.clear();
    int added = 0;
    list.ElementAdded.Add(&list, [&](Badge&) { ++added; });
    const std::vector<std::string> names{"x", "y"};
    // The index is the position in the list, not in names: one element exists, so "x" gets 1 and
    // "y" gets 2.
    list.AddElementsRange(names, [](Badge& badge, const std::string&, int index, bool) { badge.label = index; });
    EXPECT_EQ(events, (std::vector<std::string>{"count 3"}));
    EXPECT_EQ(added, 0);
    EXPECT_EQ(list[2].label, 2);
    list.AddElement();
    EXPECT_EQ(added, 1);
    int visited = 0;
    for (const Ref<Badge>& badge : list)
        visited += badge ? 1 : 0;
    EXPECT_EQ(visited, 4);
}

INSTANTIATE_TEST_SUITE_P(DestroyOrPool, TemplateListTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Pooled" : "Destroyed"; });

TEST(HistoryCacheTest, TheRingOverwritesItsOldestSlotAndAveragesAllOfThem) {
    FloatHistoryCache floats(3);
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f})
        floats.Append(v);
    // The fourth value wraps to slot 0, so the next write goes to slot 1 and the average is (4 + 2
    // + 3) / 3 = 3.
    EXPECT_EQ(floats.History, (std::vector<float>{4, 2, 3}));
    EXPECT_EQ(floats.NextIndex(), 1u);
    EXPECT_FLOAT_EQ(floats.GetAverage(), 3.0f);
    floats.Clear();
    EXPECT_EQ(floats.History, (std::vector<float>{0, 0, 0}));

    Vector3HistoryCache vectors(5);
    vectors.Append({5, 10, 0});
    EXPECT_EQ(vectors.GetAverage(), Vector3(1, 2, 0)) << "unwritten slots count as zero";
    EXPECT_EQ(Vector3HistoryCache(0).GetAverage(), Vector3(0));
    EXPECT_THROW(FloatHistoryCache(0).GetAverage(), std::logic_error);
    EXPECT_THROW(FloatHistoryCache(-1), std::length_error);
}
