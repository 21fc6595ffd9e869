/*
 * Checks the actions that goods and props can carry: a flying lid, breaking, despawning, a knock
 * from the camera and a trigger that runs actions. Each test builds its object, starts the action
 * by DoThing or by its own method, and steps time to see the result. Many call the action a second
 * time, since a repeat must not start it over. Counters and object counts show that an effect
 * happened once.
 */
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Items/Actions/ActionModulesTrigger.h"
#include "Items/Actions/BreakPiecesAction.h"
#include "Items/Actions/BreakTrianglesAction.h"
#include "Items/Actions/CameraHitAction.h"
#include "Items/Actions/FlyFromToAction.h"
#include "Items/Actions/ItemDespawnModule.h"
#include "Items/Support/PlayTable.h"
#include "Items/Utilities/TriangleExplosion.h"

#include <memory>

namespace {

// Counts its runs, so a test can tell one call from several.
class Doorbell : public ActionModule {
public:
    int done = 0;
    void DoThing() override { ++done; }
};
REGISTER_COMPONENT(Doorbell, ActionModule);

// A derived action beside its base type on one good shows that the trigger reaches both.
class LoudDoorbell : public Doorbell {};
REGISTER_COMPONENT(LoudDoorbell, Doorbell);

class ActionsTest : public PlayTable {
protected:
    /// A box turned a quarter about y with its lid on top, as a target box carries one.
    FlyFromToAction& Lid() {
        SceneObject& box = SceneObject::Create("Box");
        box.GetTransform().SetPosition({5, 0, 0});
        // The turn makes the box's axes differ from the world's, so a lid flying to its end pose
        // in world space would miss.
        box.GetTransform().SetRotation(Euler(0, 90, 0));
        ClonePlacement placement;
        placement.parent = &box.GetTransform();
        SceneObject& lid = Resources::Instantiate("Lid", placement);
        action = lid.GetComponent<FlyFromToAction>();
        // Fires at the end of a whole flight; the tests compare the count to see that it comes
        // once, and not after a return.
        action->ActionCompleted.Add(&lid, [this] { ++completed; });
        return *action;
    }
    Transform& LidTransform() { return action->GetTransform(); }
    // The end is given in the box's space: (1, 2, 0) under a quarter turn at (5, 0, 0) comes to
    // (5, 2, -1) in the world.
    Vector3 LidEnd() { return LidTransform().Parent()->TransformPoint({1, 2, 0}); }

    Ref<FlyFromToAction> action;
    int completed = 0;
};

TEST_F(ActionsTest, ALidFliesToItsPoseUnderItsParentBouncesAndReportsOnce) {
    FlyFromToAction& lid = Lid();
    const Vector3 start = LidTransform().Position();

    lid.DoThing();
    // A second start while the lid is already flying; the single report at the end shows that it
    // was ignored.
    lid.FlyTo();
    StepSeconds(0.45);
    const Vector3 midway = LidTransform().Position();
    EXPECT_GT(Distance(midway, start), 0.05f);
    EXPECT_GT(Distance(midway, LidEnd()), 0.05f);
    // Brings the time to 0.95 s, just past the landing at 0.9 s. The lid is in place but still
    // bouncing, and the report waits for the bounce to end.
    StepSeconds(0.5);
    EXPECT_LT(Distance(LidTransform().Position(), LidEnd()), 1e-3f) << "landed after 0.9 s";
    EXPECT_GT(LidTransform().LocalScale().x, 1.01f) << "bouncing";
    EXPECT_EQ(completed, 0);
    StepSeconds(0.5);

    EXPECT_EQ(completed, 1);
    EXPECT_LT(QuaternionAngle(LidTransform().LocalRotation(), Euler(0, 0, 90)), 0.1f);
    EXPECT_NEAR(LidTransform().LocalScale().x, 1, 1e-4f);
    lid.FlyTo();
    StepSeconds(1.5);
    EXPECT_EQ(completed, 1) << "a flown lid flies no more";
}

TEST_F(ActionsTest, ALidSentBackMidFlightRestsAtItsStartAndCanFlyAgain) {
    FlyFromToAction& lid = Lid();
    const Vector3 start = LidTransform().LocalPosition();
    const Quaternion rotation = LidTransform().LocalRotation();
    lid.FlyTo();
    StepSeconds(0.3);

    // Called at 0.3 s, a third of the way through the flight. The start pose is compared exactly,
    // so the return has to end on the stored values and not merely near them.
    lid.ReturnToStartPosition();
    StepSeconds(1.5);
    EXPECT_EQ(LidTransform().LocalPosition(), start);
    EXPECT_EQ(LidTransform().LocalRotation(), rotation);
    EXPECT_EQ(completed, 0);
    // Only a lid that does not count as flown can fly again, as the next call needs.
    EXPECT_FALSE(lid.IsFlown());

    lid.FlyTo();
    StepSeconds(1.5);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(Distance(LidTransform().Position(), LidEnd()), 1e-3f);
}

TEST_F(ActionsTest, AVaseBreaksIntoFlyingPiecesOnce) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    shelf.GetTransform().SetPosition({0, 2, 0});
    ClonePlacement placement;
    placement.parent = &shelf.GetTransform();
    // The position is in world space: the shelf stands at y = 2, yet the pieces turn up at 2.25
    // and not at 4.25.
    placement.position = Vector3(1, 2.25f, 1);
    placement.rotation = Euler(0, 45, 0);
    BreakPiecesAction& vase = *Resources::Instantiate("Vase", placement).GetComponent<BreakPiecesAction>();

    EXPECT_TRUE(vase.Break());
    EXPECT_FALSE(vase.Owner().ActiveSelf());
    // The broken vase is only switched off and remains the first child, so its pieces are the
    // second.
    ASSERT_EQ(shelf.GetTransform().ChildCount(), 2u);
    Transform& pieces = shelf.GetTransform().Child(1);
    EXPECT_LT(Distance(pieces.Position(), Vector3(1, 2.25f, 1)), 1e-4f);
    EXPECT_LT(QuaternionAngle(pieces.Rotation(), Euler(0, 45, 0)), 0.1f);

    EXPECT_FALSE(vase.Break());
    vase.DoThing();
    EXPECT_EQ(shelf.GetTransform().ChildCount(), 2u) << "no second set of pieces";
    StepSeconds(0.05);
    for (Rigidbody* shard : pieces.Owner().GetComponentsInChildren<Rigidbody>()) {
        // Gravity changes only y, so speed in x and z can come from the burst alone.
        const Vector3 velocity = shard->Velocity();
        EXPECT_GT(Magnitude(Vector2(velocity.x, velocity.z)), 1e-3f) << "blown sideways, not only falling";
    }
}

TEST_F(ActionsTest, AGoodBurstsIntoTrianglesOnceAndIsGone) {
    Item& apple = Spawn("Apple", {0, 1, 0});
    MeshData triangle;
    triangle.positions = {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}};
    triangle.indices = {0, 1, 2};
    // The test owns the mesh and the drawer gets a bare pointer, so the mesh has to outlive the
    // drawer's use of it.
    const std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>(triangle, "Triangle");
    apple.GetComponent<MeshDrawer>()->SetMesh(mesh.get());
    BreakTrianglesAction& action = apple.Owner().AddComponent<BreakTrianglesAction>();
    // Counted before the break: the good's body goes and the single triangle adds one, so the
    // total must come out the same. A second burst would raise it.
    const size_t bodies = world.FindAll<Rigidbody>().size();

    EXPECT_TRUE(action.Break());
    EXPECT_NE(apple.GetComponent<TriangleExplosion>(), nullptr);
    EXPECT_FALSE(action.Break());
    action.DoThing();
    Step();
    EXPECT_EQ(world.FindAll<TriangleExplosion>().size(), 0u) << "the good went with its burst";
    EXPECT_EQ(world.FindAll<Rigidbody>().size(), bodies)
        << "the good's body gave way to one piece, from the first break only";
}

TEST_F(ActionsTest, ADespawnSwitchesTheGoodOffAtOnceOrAfterShrinkingItAway) {
    Item& apple = Spawn("Apple");
    // A module added in code, with its default settings, switches the good off in the same call;
    // the Shrinker brings its own module, set to shrink first.
    apple.Owner().AddComponent<ItemDespawnModule>().DoThing();
    EXPECT_FALSE(apple.Owner().ActiveSelf());

    Item& shrinker = Spawn("Shrinker");
    ItemDespawnModule& despawn = *shrinker.TryGetModule<ItemDespawnModule>();
    despawn.DoThing();
    StepSeconds(0.4);
    EXPECT_TRUE(shrinker.Owner().ActiveSelf());
    EXPECT_TRUE(despawn.IsDespawnInProgress());
    const float halfway = shrinker.GetTransform().LocalScale().x;
    EXPECT_LT(halfway, 0.9f);
    EXPECT_GT(halfway, 0.01f);
    // Comes 0.4 s into the shrink. Had it started over, only 0.45 s of the new shrink would have
    // run by the next check.
    despawn.DoThing();
    StepSeconds(0.45);

    EXPECT_FALSE(shrinker.Owner().ActiveSelf()) << "the second call did not start the shrink again";
    EXPECT_FALSE(despawn.IsDespawnInProgress());
    EXPECT_NEAR(shrinker.GetTransform().LocalScale().y, ItemDespawnModule::ShrunkScale, 1e-5f);
}

TEST_F(ActionsTest, ACameraHitKnocksTheGoodStraightAwayFromTheCamera) {
    Item& pear = Spawn("Pear", {0, 0.25f, 0});
    CameraHitAction& hit = pear.Owner().AddComponent<CameraHitAction>();
    StepSeconds(0.2);
    // Speed from before the hit is subtracted, so only what the hit adds is compared.
    const Vector3 before = pear.GetRigidbody()->Velocity();

    hit.DoThing();
    const Vector3 away = Normalized(pear.GetTransform().Position() - camera->Position());
    const Vector3 change = pear.GetRigidbody()->Velocity() - before;
    // The hit acts as an impulse: the speed changes by force divided by mass at once, with no step
    // in between.
    EXPECT_LT(Distance(change, away * (CameraHitAction::HitForce / Item::DefaultMass)), 0.01f);
}

TEST_F(ActionsTest, ATriggerRunsEveryActionOfTheObjectThatEntersIt) {
    SceneObject& sensor = SceneObject::Create("Sensor");
    sensor.GetTransform().SetPosition({0, 0.5f, 3});
    sensor.AddComponent<BoxCollider>().SetTrigger(true);
    sensor.AddComponent<ActionModulesTrigger>();
    Item& apple = Spawn("Apple", {0, 0.25f, 0});
    Doorbell& doorbell = apple.Owner().AddComponent<Doorbell>();
    LoudDoorbell& loud = apple.Owner().AddComponent<LoudDoorbell>();
    StepSeconds(0.1);
    // Nothing may ring while the good is still 3 units away from the sensor.
    EXPECT_EQ(doorbell.done, 0);

    apple.GetTransform().SetPosition({0, 0.5f, 3});
    StepSeconds(0.1);
    // One run each, although the good stays in the trigger for several steps: entering counts,
    // staying does not.
    EXPECT_EQ(doorbell.done, 1);
    EXPECT_EQ(loud.done, 1);
}

} // namespace
