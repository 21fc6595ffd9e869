/*
 * Takes a jar through being picked up to a held pose and put back, by tap, by drag and by direct
 * calls. The fixture spawns the jar, sets its anchor and counts the Took and Dropped events, while
 * the shared test data counts grabs and releases. Tests then step past the lift or the return and
 * compare the jar with its resting and held poses. Between the two, the checks follow how the tap
 * module, the drag module and the fullscreen catcher hand the input over to one another.
 */
#include "Items/Actions/TakeDropAction.h"
#include "Engine/Math/Rotation.h"
#include "Items/InputModules/DoActionTapInvoker.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/Support/PlayTable.h"

namespace {

class TakeDropActionTest : public PlayTable {
protected:
    TakeDropActionTest() {
        jar = &Spawn("Jar", rest);
        action = jar->TryGetModule<TakeDropAction>();
        // The anchor's height of 3 does not survive: the held position is (1, 0.5, 1), with x and
        // z kept and the height taken from the drag plane.
        action->SetAnchor({1, 3, 1});
        action->Took.Add(jar.Get(), [this](TakeDropAction&) { ++took; });
        action->Dropped.Add(jar.Get(), [this](TakeDropAction&) { ++dropped; });
        StepSeconds(0.2);
    }

    Vector3 Position() const { return jar->GetTransform().Position(); }
    float TurnFrom(Quaternion rotation) const { return QuaternionAngle(jar->GetTransform().Rotation(), rotation); }
    // Finds where the ray through a screen point meets the drag plane: the origin's signed
    // distance, negated, over the ray's slope along the normal. From 10 above the plane looking
    // straight down this is -10 / -1 = 10 units along the ray. The ray must not run parallel to
    // the plane, or the divisor is zero.
    Vector3 OnPlane(Vector2 screenPoint) {
        Ray ray = camera->ScreenRay(screenPoint);
        float distance = -input->plane.GetDistanceToPoint(ray.Origin()) / Dot(ray.Direction(), input->plane.normal);
        return ray.GetPoint(distance);
    }

    const Vector3 rest{0, 0.25f, 0};
    const Vector3 held{1, 0.5f, 1};
    const Quaternion heldRotation = Euler(0, 0, 30);
    Ref<Item> jar;
    Ref<TakeDropAction> action;
    int took = 0;
    int dropped = 0;
};

TEST_F(TakeDropActionTest, TheHeldPositionIsTheAnchorOnTheDragPlane) {
    EXPECT_EQ(action->Anchor, held);
}

TEST_F(TakeDropActionTest, ATapPicksTheGoodUpIntoItsHeldPoseAndASecondTapPutsItBack) {
    Tap(rest);
    EXPECT_TRUE(action->IsGrabbed);
    EXPECT_EQ(took, 1);
    EXPECT_EQ(data.grabs, 1);
    // While the good is held the tap module turns drag attempts down, and the action itself
    // refuses drags until the lift has ended. After the 0.25 s wait below, dragging is allowed and
    // the catcher is on.
    EXPECT_FALSE(action->TapModule()->AcceptDragAttempt());
    EXPECT_FALSE(action->IsDragAllowed()) << "not while it is lifted";
    StepSeconds(0.25);

    EXPECT_LT(Distance(Position(), held), 1e-3f);
    EXPECT_LT(TurnFrom(heldRotation), 0.1f);
    EXPECT_TRUE(action->IsDragAllowed());
    Collider& catcher = *action->FullscreenDragTrigger();
    EXPECT_TRUE(catcher.Enabled());
    EXPECT_LT(Distance(catcher.GetTransform().Position(), camera->Position() + camera->Forward() * 10.0f), 1e-3f);

    // The second tap aims at the held position, since the jar no longer lies where the first one
    // hit it. The checks up to the next wait show that the state flips back before the return
    // movement has run its 0.35 s.
    Tap(held);
    EXPECT_FALSE(action->IsGrabbed);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(data.releases, 1);
    EXPECT_FALSE(catcher.Enabled());
    EXPECT_FALSE(action->IsDragAllowed());
    EXPECT_TRUE(action->TapModule()->AcceptDragAttempt());
    StepSeconds(0.35);
    EXPECT_LT(Distance(Position(), rest), 1e-3f);
    EXPECT_LT(TurnFrom(Quat::Identity), 0.1f);
}

TEST_F(TakeDropActionTest, ADragBegunOnTheRestingGoodCarriesItOnceLiftedAndItsReleasePutsItBack) {
    const Vector3 to(2, 0.5f, -3);
    int id = finger.Press(ScreenOf(rest));
    Step();
    // A move of 0.3 while pressed is enough for a drag attempt, and that attempt picks the good up
    // just as a tap would.
    finger.Move(id, ScreenOf(rest + Vector3(0, 0, -0.3f)));
    Step();
    EXPECT_TRUE(action->IsGrabbed) << "the drag attempt took the good";
    // The finger rests during the lift, so no drag can start yet; the loop below provides the
    // first move after it.
    StepSeconds(0.3);
    EXPECT_TRUE(input->grabs.empty()) << "the drag module takes over at the first move after the lift";

    for (int i = 1; i <= 10; ++i) {
        // Ten even steps lead from the held position to the goal: x goes from 1.1 at i = 1 to
        // exactly 2 at i = 10.
        finger.Move(id, ScreenOf(glm::mix(held, to, i / 10.0f)));
        Step();
    }
    StepSeconds(0.2);
    ASSERT_EQ(input->grabs.size(), 1u);
    EXPECT_TRUE(input->grabs[0].muteFeedback) << "the pick-up already played the grab feedback";
    EXPECT_FALSE(action->TapModule()->Enabled());
    // The good is carried at the finger's point on the drag plane, raised by the default grab
    // anchor. The wait before this lets it catch up with the finger.
    Vector3 carried = OnPlane(ScreenOf(to)) + Vector3(0, TestDragInput::DefaultGrabAnchor, 0);
    EXPECT_LT(Distance(Position(), carried), 0.05f);

    finger.Release(id);
    Step();
    EXPECT_EQ(input->frees, 1) << "the drag module let go although the drop switched it off";
    EXPECT_FALSE(action->IsGrabbed);
    EXPECT_TRUE(action->TapModule()->Enabled());
    StepSeconds(0.35);
    EXPECT_LT(Distance(Position(), rest), 1e-3f);
    // Pick-up and drag together count as one grab, and the release as one release, although two
    // modules took part.
    EXPECT_EQ(data.grabs, 1);
    EXPECT_EQ(data.releases, 1);
}

TEST_F(TakeDropActionTest, DroppingWithoutTheAnimationPutsTheGoodDownWhereItIs) {
    // Dropping a good that was not taken must raise no event, so callers need not check IsGrabbed
    // first.
    action->Drop(false);
    EXPECT_EQ(dropped, 0) << "nothing to drop";

    action->DoThing();
    StepSeconds(0.25);
    action->Drop(false);
    StepSeconds(0.35);

    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(data.releases, 1);
    EXPECT_FALSE(action->DragModule()->Enabled());
    EXPECT_TRUE(action->TapModule()->AcceptDragAttempt());
    // The wait was as long as the animated return takes in the other tests, so a return started by
    // mistake would show here.
    EXPECT_LT(Distance(Position(), held), 1e-3f);
}

TEST_F(TakeDropActionTest, ALockedGoodCannotBeTakenByATap) {
    action->Lock();
    Tap(rest);
    EXPECT_FALSE(action->IsGrabbed);
    EXPECT_EQ(took, 0);
}

TEST_F(TakeDropActionTest, ACopyOfALiveGoodKeepsItsOwnCompanionsAndMakesNoNewOnes) {
    SceneObject& original = jar->Owner();
    ClonePlacement placement;
    placement.position = Vector3(-2, 0.25f, 2);
    // The jar already has its tap module, drag module and catcher when it is cloned. Counting them
    // on both objects shows that the copy did not create a second set on top of the cloned one and
    // that the original gained nothing.
    SceneObject& copy = World::Current().Clone(original, placement);
    TakeDropAction& copied = *copy.GetComponent<TakeDropAction>();

    for (SceneObject* object : {&original, &copy}) {
        EXPECT_EQ(object->GetComponents<DoActionTapInvoker>().size(), 1u);
        EXPECT_EQ(object->GetComponents<SimpleDragModule>().size(), 1u);
        EXPECT_EQ(object->ChildCount(), 1u);
    }
    // References inside the action have to point at the copy's own components. If they still led
    // to the original, a tap on the copy would lift the wrong jar.
    EXPECT_EQ(&copied.TapModule()->Owner(), &copy);
    EXPECT_EQ(&copied.DragModule()->Owner(), &copy);
    EXPECT_FALSE(copied.DragModule()->Enabled());
    EXPECT_EQ(copied.FullscreenDragTrigger()->Owner().Parent(), &copy);
    EXPECT_EQ(copy.GetComponent<Item>()->TryGetModule<TakeDropAction>(), &copied);

    Tap(Vector3(-2, 0.25f, 2));
    EXPECT_TRUE(copied.IsGrabbed) << "the copy's tap module runs the copy's action";
    EXPECT_FALSE(action->IsGrabbed);
}

} // namespace
