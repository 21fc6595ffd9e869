/*
 * Checks scene components that place, follow, freeze, switch or remove things. Some tests copy
 * prepared resources such as "SpawnArea" and "Row", others build their objects in code. Several
 * components act only once a frame runs, so the tests compare the state before and after Step.
 * Blinker is a helper that records when it is switched on and off.
 */
#include "Engine/Content/Json.h"
#include "Utilities/Components/Aligner.h"
#include "Utilities/Components/Area.h"
#include "Utilities/Components/ChildrenTransformFreezer.h"
#include "Utilities/Components/ComponentReactivator.h"
#include "Utilities/Components/PositionFollower.h"
#include "Utilities/Components/SphereGizmo.h"

#include "Engine/Math/MathAssertions.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/Rotation.h"
#include "Utilities/Extensions/EngineClassesExtensions.h"
#include "Utilities/UtilitiesContent.h"

#include <string>
#include <vector>

namespace {

/// Counts the enabling steps of the component that a reactivator switches.
class Blinker : public Component {
public:
    // Each entry carries the frame number, so a test can check the order of the switches as well
    // as the frame they fall in.
    std::vector<std::string> calls;

protected:
    void OnEnable() override { calls.push_back("on " + std::to_string(Time::Frame())); }
    void OnDisable() override { calls.push_back("off " + std::to_string(Time::Frame())); }
};
REGISTER_COMPONENT(Blinker, Component);

class SceneComponentsTest : public UtilitiesContentTest {};

} // namespace

TEST_F(SceneComponentsTest, AreaDrawsInsideItsBoxAsPlacedAtCreation) {
    ::Random::Seed(4);
    ClonePlacement placement;
    placement.position = Vector3(5, 0, 0);
    // The turn is there to be ignored. A box from -1 to 1 turned by 45 degrees would reach about
    // 1.41 from its centre, while the draws must stay within 1 on each axis.
    placement.rotation = Euler(0, 45, 0);
    SceneObject& object = Resources::Instantiate("SpawnArea", placement);
    object.GetTransform().SetLocalScale(Vector3(3));
    Area& area = *object.GetComponent<Area>();
    // The scale and this move come after creation and must not shift the draws, which stay around
    // x = 5.
    object.GetTransform().SetPosition({100, 100, 100});

    // Both start far beyond any possible draw, low at the top and high at the bottom, so the first
    // draw replaces them.
    Vector3 low(1e9f), high(-1e9f);
    for (int i = 0; i < 300; ++i) {
        const Vector3 global = area.GetGlobalPosition();
        EXPECT_TRUE(global.x >= 4 && global.x <= 6 && global.y == 1 && global.z >= -1 && global.z <= 1) << Show(global);
        low = glm::min(low, global);
        high = glm::max(high, global);
        const Vector3 local = area.GetLocalPosition();
        EXPECT_TRUE(local.x >= -1 && local.x <= 1 && local.y == 1 && local.z >= -1 && local.z <= 1) << Show(local);
    }
    EXPECT_TRUE(Near(low, Vector3(4, 1, -1), 0.05f)) << "the draws fill the box";
    EXPECT_TRUE(Near(high, Vector3(6, 1, 1), 0.05f));

    // An empty box leaves one possible point, so the draw shows exactly where the box was
    // measured: at the object's present position.
    area.SetBox({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(area.GetGlobalPosition(), Vector3(100, 100, 100)) << "set from code, the box is measured again";
}

TEST_F(SceneComponentsTest, AnAreaOnAnInactiveObjectIsPlacedWhenItFirstWakes) {
    SceneObject& object = SceneObject::Create("sleeper");
    object.SetActive(false);
    Area& area = object.AddComponent<Area>();
    area.SetBox({0, 0, 0}, {0, 0, 0});
    // Moved after SetBox but before the first activation. The expected point is this one, so the
    // measuring waits for the wake-up.
    object.GetTransform().SetPosition({2, 3, 4});
    object.SetActive(true);
    EXPECT_EQ(area.GetGlobalPosition(), Vector3(2, 3, 4));
    EXPECT_EQ(area.GetLocalPosition(), Vector3(0));
}

TEST_F(SceneComponentsTest, AlignerCentresItsRowOnTheParent) {
    Aligner& row = Quib::Extensions::Instantiate<Aligner>("Row");
    EXPECT_TRUE(row.Items().empty()) << "the copies are made at start";
    Step();
    ASSERT_EQ(row.Items().size(), 3u);
    // The offsets are spaced 2 apart around the middle item: (0 - 1) * 2 = -2, then 0, then 2.
    const std::vector<float> xs{-2, 0, 2};
    for (size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(row.Items()[i]->LocalPosition(), Vector3(xs[i], 0, 0));
        EXPECT_EQ(row.Items()[i]->Parent(), &row.GetTransform());
    }
}

TEST_F(SceneComponentsTest, AlignerWithItemsAtStartLeavesThemAlone) {
    Aligner& row = Quib::Extensions::Instantiate<Aligner>("PlacedRow");
    // The first frame would align a row that makes its own copies. This one already has an item,
    // so it keeps its place at x = 7 until Align is called directly.
    Step();
    ASSERT_EQ(row.Items().size(), 1u);
    EXPECT_EQ(row.Items()[0]->LocalPosition(), Vector3(7, 0, 0));
    row.Align();
    EXPECT_EQ(row.Items()[0]->LocalPosition(), Vector3(0, 0, 0)) << "a single item sits at the centre";
}

TEST_F(SceneComponentsTest, FollowerCoversItsShareOfTheDistanceEachFrame) {
    Transform& target = SceneObject::Create("target").GetTransform();
    target.SetPosition({10, 0, 0});
    struct Case {
        float speed;
        float afterOneFrame;
    };
    // The target is 10 away and the speed is the share covered in a frame, held between 0 and 1:
    // 0.2 gives 2, 5 counts as 1 and gives 10, and -1 counts as 0 and gives no movement.
    for (const Case& c : {Case{0.2f, 2}, Case{5, 10}, Case{-1, 0}, Case{0.5f, 5}}) {
        PositionFollower& follower = SceneObject::Create("follower").AddComponent<PositionFollower>();
        follower.SetTarget(&target);
        follower.SetSpeed(c.speed);
        Step();
        EXPECT_TRUE(Near(follower.GetTransform().Position(), Vector3(c.afterOneFrame, 0, 0))) << "speed " << c.speed;
        Destroy(follower.Owner());
    }
    // A follower without a target stays where it is.
    PositionFollower& idle = SceneObject::Create("idle").AddComponent<PositionFollower>();
    Step();
    EXPECT_EQ(idle.GetTransform().Position(), Vector3(0));
}

TEST_F(SceneComponentsTest, ReactivatorSwitchesItsComponentOffAndOnAgain) {
    Step();
    // Read just before the copy is made, with no step in between, so the first "on" and "off" must
    // both carry this number.
    const uint64_t created = world.Frame();
    SceneObject& panel = Resources::Instantiate("Panel");
    Step(3);
    const auto& calls = panel.GetComponent<Blinker>()->calls;
    // Created and switched off between frames, started in the next frame and on again one frame after that.
    EXPECT_EQ(calls, (std::vector<std::string>{"on " + std::to_string(created), "off " + std::to_string(created),
                                               "on " + std::to_string(created + 2)}));
}

TEST_F(SceneComponentsTest, FrozenChildrenKeepTheirWorldPoseWhileTheParentMoves) {
    SceneObject& parent = SceneObject::Create("shelf");
    SceneObject& child = SceneObject::Create("jar", &parent.GetTransform());
    SceneObject& hidden = SceneObject::Create("hidden", &parent.GetTransform());
    SceneObject& grandchild = SceneObject::Create("lid", &child.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    hidden.GetTransform().SetLocalPosition({0, 1, 0});
    grandchild.GetTransform().SetLocalPosition({0, 0, 1});
    hidden.SetActive(false);
    // Added after the children have been placed and one of them hidden, since the poses to hold
    // are those the children have by now.
    parent.AddComponent<ChildrenTransformFreezer>();
    const Vector3 childAt = child.GetTransform().Position();
    const Quaternion childTurn = child.GetTransform().Rotation();

    parent.GetTransform().SetPosition({5, 2, 0});
    parent.GetTransform().SetRotation(Euler(0, 90, 0));
    // The parent is moved, turned and scaled together, so a freezer that undid only one of these
    // would fail one of the checks below.
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Step();
    EXPECT_TRUE(Near(child.GetTransform().Position(), childAt, 1e-4f)) << Show(child.GetTransform().Position());
    EXPECT_TRUE(SameRotation(child.GetTransform().Rotation(), childTurn, 1e-4f));
    // With the parent at scale 2, a world scale of 1 means that the child's own scale has been
    // brought down to 0.5.
    EXPECT_TRUE(Near(child.GetTransform().LossyScale(), Vector3(1), 1e-4f));
    EXPECT_TRUE(Near(grandchild.GetTransform().LocalPosition(), Vector3(0, 0, 1))) << "only direct children move";
    // Carried along by the parent, the hidden child ends at (5, 4, 0): its offset of 1 is doubled
    // to 2 and added to the parent's height of 2.
    EXPECT_FALSE(Near(hidden.GetTransform().Position(), Vector3(0, 1, 0), 1e-3f)) << "inactive children are left";

    // A second move shows that the child is still held to its first pose and does not drift with
    // later changes.
    parent.GetTransform().SetPosition({-3, 0, 1});
    Step(2);
    EXPECT_TRUE(Near(child.GetTransform().Position(), childAt, 1e-4f));
}

TEST_F(SceneComponentsTest, FrozenChildrenCanFollowTheParentsTurns) {
    SceneObject& parent = SceneObject::Create("turntable");
    SceneObject& child = SceneObject::Create("cake", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    auto& freezer = parent.AddComponent<ChildrenTransformFreezer>();
    auto document = JsonDocument::Parse(R"({"_rotateButKeepGeometry": true})");
    ReadContext context;
    // Sets the field through the component's type description, as loading from JSON does. The
    // component already exists by then, and the option still takes effect.
    ASSERT_TRUE(ReadFields(freezer.Type().Fields(), FieldSelf<Object>(&freezer), document->Root(), context));
    parent.GetTransform().SetRotation(Euler(0, 90, 0));
    parent.GetTransform().SetPosition({0, 0, 4});
    Step();
    // The offset (1, 0, 0) turned by 90 degrees about the y axis becomes (0, 0, -1). The parent's
    // move to z = 4 is left out; following it would give z = 3.
    EXPECT_TRUE(Near(child.GetTransform().Position(), Vector3(0, 0, -1), 1e-4f))
        << Show(child.GetTransform().Position());
    EXPECT_TRUE(SameRotation(child.GetTransform().Rotation(), Euler(0, 90, 0), 1e-4f));
}

TEST_F(SceneComponentsTest, GizmosLeaveTheGame) {
    SceneObject& marker = SceneObject::Create("marker");
    // Held through a Ref because the component is destroyed during the step: the Ref then tests
    // false, where a plain pointer would dangle.
    Ref<SphereGizmo> gizmo = &marker.AddComponent<SphereGizmo>();
    Step();
    EXPECT_FALSE(gizmo);
    // Only the gizmo goes; the object stays, with one component left.
    EXPECT_EQ(marker.Components().size(), 1u);
}
