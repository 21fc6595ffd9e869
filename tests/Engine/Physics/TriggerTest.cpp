/*
 * Steps a small physics world with overlapping colliders and checks which trigger calls reach the
 * objects. Scenes are built with the fixture's helpers, run for a few steps, and judged by
 * counting strings such as "enter B" in a ContactLog attached to an object. One parameterised test
 * runs the same box and sphere through a table of setups. The other tests take one scene through
 * changes of layer, place, activity, parent or listeners, and their counts add up from phase to
 * phase.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "PhysicsFixture.h"

#include <functional>

REGISTER_COMPONENT(ContactLog, Component);

namespace {

// Removes the other side from within the enter call itself, so the world loses an object while a
// trigger call is still being handled.
class OtherDestroyer : public Component {
public:
    int enters = 0;

protected:
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        // The collider belongs to the object being destroyed, so it must not be used after this
        // line.
        World::Current().DestroyImmediate(other.Owner());
    }
};
REGISTER_COMPONENT(OtherDestroyer, Component);

class TriggerTest : public PhysicsTest {
protected:
    // Without gravity a non-kinematic body stays where the test put it, instead of falling out of
    // the overlap during the steps.
    void SetUp() override { Physics::SetGravity(Vector3(0)); }
};

// One row of the table. The setup runs after the colliders and logs are in place and before the
// measured steps, so it may both fetch those components and step the world itself.
struct Pairing {
    const char* name;
    /// Turns the two overlapping objects into the pairing; a is a box trigger, b a sphere.
    std::function<void(PhysicsTest& test, SceneObject& a, SceneObject& b)> setup;
    // True where both sides must be called, false where neither side may get a single call.
    bool overlaps;
};

class TriggerPairingTest : public TriggerTest, public testing::WithParamInterface<Pairing> {};

// The sphere's centre is at x 0.6 with radius 0.5, so it reaches back to 0.1, inside the box
// around the origin. The shapes overlap in every row, and only the setup decides whether calls
// follow.
TEST_P(TriggerPairingTest, EntersOnceAndStaysOnBothSidesWhereThePairingMeets) {
    SceneObject& a = Object("A", Vector3(0));
    SceneObject& b = Object("B", Vector3(0.6f, 0, 0));
    AddBox(a, Vector3(1), true);
    AddSphere(b, 0.5f);
    // The logs have to exist before the setup runs: one row disables them, and another steps the
    // world with them listening.
    auto& logA = a.AddComponent<ContactLog>();
    auto& logB = b.AddComponent<ContactLog>();
    GetParam().setup(*this, a, b);
    StepSeconds(0.1);

    if (GetParam().overlaps) {
        EXPECT_EQ(logA.Count("enter B"), 1);
        EXPECT_EQ(logB.Count("enter A"), 1);
        EXPECT_GE(logA.Count("stay B"), 2);
        // Both sides hear of the same steps, so their stay counts must match whatever the number
        // of steps was.
        EXPECT_EQ(logA.Count("stay B"), logB.Count("stay A"));
        EXPECT_EQ(logA.Count("exit B"), 0);
    } else {
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(logA.calls.empty()) << logA.calls.front();
        EXPECT_TRUE(logB.calls.empty()) << logB.calls.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairings, TriggerPairingTest,
    testing::Values(
        Pairing{"BodylessTriggerAndStatic", [](PhysicsTest&, SceneObject&, SceneObject&) {}, true},
        Pairing{"KinematicTriggerAndStatic",
                [](PhysicsTest&, SceneObject& a, SceneObject&) { a.AddComponent<Rigidbody>().SetKinematic(true); },
                true},
        Pairing{"BodylessTriggerAndKinematic",
                [](PhysicsTest&, SceneObject&, SceneObject& b) { b.AddComponent<Rigidbody>().SetKinematic(true); },
                true},
        Pairing{"KinematicTriggerAndKinematic",
                [](PhysicsTest&, SceneObject& a, SceneObject& b) {
                    // Neither side is dynamic here, and the pair must still be reported.
                    a.AddComponent<Rigidbody>().SetKinematic(true);
                    b.AddComponent<Rigidbody>().SetKinematic(true);
                },
                true},
        Pairing{"BodylessTriggerAndSleepingBody",
                [](PhysicsTest&, SceneObject& a, SceneObject& b) {
                    // The trigger is kept out until the body sleeps, so that their first meeting
                    // is with a body already at rest.
                    a.SetActive(false);
                    auto& body = b.AddComponent<Rigidbody>();
                    for (int frame = 0; frame < 3; ++frame)
                        World::Current().RunFrame(1.0 / 60);
                    body.PutToSleep();
                    a.SetActive(true);
                    // Meeting the trigger must not wake the body. An enter raised in this frame
                    // still counts, as the logs are already listening.
                    World::Current().RunFrame(1.0 / 60);
                    EXPECT_TRUE(body.IsAsleep());
                },
                true},
        Pairing{"TwoTriggers",
                [](PhysicsTest&, SceneObject&, SceneObject& b) { b.GetComponent<Collider>()->SetTrigger(true); }, true},
        Pairing{"TriggerOnADynamicBodyAndStatic",
                [](PhysicsTest&, SceneObject& a, SceneObject&) { a.AddComponent<Rigidbody>(); }, true},
        Pairing{"CollidersOfOneBody",
                [](PhysicsTest&, SceneObject& a, SceneObject& b) {
                    // With no Rigidbody of its own, b's collider joins a's body once parented
                    // under it, and colliders of one body raise nothing between themselves.
                    a.AddComponent<Rigidbody>().SetKinematic(true);
                    b.GetTransform().SetParent(&a.GetTransform());
                },
                false},
        Pairing{"LayersThatDoNotMeet",
                [](PhysicsTest&, SceneObject& a, SceneObject& b) { a.SetLayer(11), b.SetLayer(2); }, false},
        Pairing{"LayersThatMeet", [](PhysicsTest&, SceneObject& a, SceneObject& b) { a.SetLayer(11), b.SetLayer(16); },
                true},
        Pairing{"ReceiversDisabled",
                [](PhysicsTest&, SceneObject& a, SceneObject& b) {
                    // Disabling a receiver does not silence it: this row expects the same counts
                    // as the enabled ones.
                    a.GetComponent<ContactLog>()->SetEnabled(false);
                    b.GetComponent<ContactLog>()->SetEnabled(false);
                },
                true}),
    [](const testing::TestParamInfo<Pairing>& info) { return std::string(info.param.name); });

// The Rigidbody sits on Good and the collider on its child, so one overlap has to be told to two
// objects.
TEST_F(TriggerTest, CallsReachTheCollidersObjectAndItsBodysObject) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(2), true);
    SceneObject& good = Object("Good", Vector3(0));
    AddBody(good, 1, true);
    auto& bodyLog = good.AddComponent<ContactLog>();
    SceneObject& touch = Object("Touch", Vector3(0), &good.GetTransform());
    AddSphere(touch, 0.3f, true);
    auto& touchLog = touch.AddComponent<ContactLog>();
    Step(3);
    EXPECT_EQ(bodyLog.Count("enter Zone"), 1) << "the body's object hears its child's trigger";
    EXPECT_EQ(touchLog.Count("enter Zone"), 1);
    EXPECT_EQ(touch.GetComponent<Collider>()->Body(), good.GetComponent<Rigidbody>());
}

TEST_F(TriggerTest, LeavingRaisesExitAndMovingToALayerThatDoesNotMeetDoesToo) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(2), true);
    auto& log = zone.AddComponent<ContactLog>();
    SceneObject& good = Object("Good", Vector3(0));
    AddBody(good, 1, true);
    AddSphere(good, 0.3f);
    Step(3);
    ASSERT_EQ(log.Count("enter Good"), 1);

    // Nothing moves here. The layer change alone ends the pair, and that is reported as an exit.
    good.SetLayer(12);
    Step(3);
    EXPECT_EQ(log.Count("exit Good"), 1);
    good.SetLayer(0);
    Step(3);
    EXPECT_EQ(log.Count("enter Good"), 2);

    // At x 5 the sphere reaches back only to 4.7, clear of the zone.
    good.GetTransform().SetPosition(Vector3(5, 0, 0));
    Step(3);
    EXPECT_EQ(log.Count("exit Good"), 2);
}

// These ways of leaving drop the pair silently, so code that tallies who is inside cannot rely on
// exits alone. Coming back while still inside is a new enter: Good's count goes 1, 2, 3 with no
// exit between.
TEST_F(TriggerTest, DisablingOrDestroyingRaisesNoExitAndReenablingInsideEntersAgain) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(2), true);
    auto& log = zone.AddComponent<ContactLog>();
    SceneObject& good = Object("Good", Vector3(0));
    AddBody(good, 1, true);
    auto& sphere = AddSphere(good, 0.3f);
    SceneObject& other = Object("Other", Vector3(0.2f, 0, 0));
    AddSphere(other, 0.3f);
    Step(3);
    ASSERT_EQ(log.Count("enter Good"), 1);
    ASSERT_EQ(log.Count("enter Other"), 1);

    sphere.SetEnabled(false);
    Step(3);
    EXPECT_EQ(log.Count("exit Good"), 0);
    sphere.SetEnabled(true);
    Step(3);
    EXPECT_EQ(log.Count("enter Good"), 2);

    good.SetActive(false);
    Step(3);
    good.SetActive(true);
    Step(3);
    EXPECT_EQ(log.Count("exit Good"), 0);
    EXPECT_EQ(log.Count("enter Good"), 3);

    Destroy(other);
    Step(3);
    EXPECT_EQ(log.Count("exit Other"), 0);
}

// Good stays within the zone through all of the changes, so none of them may look like leaving or
// arriving.
TEST_F(TriggerTest, ChangingParentScaleOrTheKinematicFlagRaisesNeitherEnterNorExit) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(4), true);
    auto& log = zone.AddComponent<ContactLog>();
    SceneObject& holder = Object("Holder", Vector3(0.5f, 0, 0));
    SceneObject& good = Object("Good", Vector3(0));
    auto& body = AddBody(good, 1, true);
    AddSphere(good, 0.3f);
    Step(3);
    ASSERT_EQ(log.Count("enter Good"), 1);

    good.GetTransform().SetParent(&holder.GetTransform());
    Step(2);
    good.GetTransform().SetLocalScale(Vector3(0.5f));
    Step(2);
    body.SetKinematic(false);
    Step(2);
    body.SetKinematic(true);
    Step(2);
    // The parent's scale reaches Good too: its local 0.5 under a holder of 2 makes 1 in the world.
    holder.GetTransform().SetLocalScale(Vector3(2));
    Step(2);
    EXPECT_EQ(log.Count("enter Good"), 1);
    EXPECT_EQ(log.Count("exit Good"), 0);
    // Ten steps follow the first three, so at least eight stays show that the pair lived on
    // through the changes.
    EXPECT_GE(log.Count("stay Good"), 8);
}

// Had the pair been marked as entered while nobody listened, the late log would hear only stays.
TEST_F(TriggerTest, NobodyListeningMeansNoPairIsTrackedButAListenerAddedLaterHearsAnEnter) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(2), true);
    SceneObject& good = Object("Good", Vector3(0));
    AddSphere(good, 0.3f);
    Step(3);
    auto& log = zone.AddComponent<ContactLog>();
    Step(3);
    EXPECT_EQ(log.Count("enter Good"), 1);
}

TEST_F(TriggerTest, AReceiverMayDestroyTheOtherSideInsideTheCall) {
    SceneObject& zone = Object("Zone", Vector3(0));
    AddBox(zone, Vector3(2), true);
    auto& destroyer = zone.AddComponent<OtherDestroyer>();
    for (const char* name : {"First", "Second"}) {
        SceneObject& good = Object(name, Vector3(0));
        AddSphere(good, 0.3f);
        // The victims listen as well, so there is a receiver on the side that gets destroyed.
        good.AddComponent<ContactLog>();
    }
    Step(3);
    EXPECT_EQ(destroyer.enters, 2);
    // Only the zone's own box is left.
    EXPECT_EQ(Physics::MainWorld().ColliderCount(), 1u);
}

} // namespace
