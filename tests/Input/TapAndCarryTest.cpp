/*
 * Runs tap and drag modules on the same good and checks which of them has it at each moment. A
 * finger goes through the manager to the modules, and Held reads from the processor whether a body
 * is being dragged. The counters for taps, grabs and releases show that no step ran twice.
 */
#include "Input/Processors/TouchPointDragProcessor.h"
#include "Input/Support/DragTable.h"
#include "Items/Actions/TakeDropAction.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/InputModules/SimpleTapModule.h"

namespace {

class TapCount : public ActionModule {
public:
    int done = 0;
    void DoThing() override { ++done; }
};
REGISTER_COMPONENT(TapCount, ActionModule);

/// Goods whose drag and tap modules work together, played with the real drag input.
class TapAndCarryTest : public DragTable {
protected:
    // The cast is to a reference, so it throws std::bad_cast if another processor is active; null
    // means that nothing is held.
    Rigidbody* Held() const { return dynamic_cast<TouchPointDragProcessor&>(manager->DragProcessor()).GetItem(); }
};

TEST_F(TapAndCarryTest, ATapModuleThatEndsTheDragAtItsBeginningLeavesTheGoodFree) {
    Item& apple = Spawn("Apple", {0, RestHeight, 0});
    apple.Owner().AddComponent<SimpleDragModule>();
    SimpleTapModule& tap = apple.Owner().AddComponent<SimpleTapModule>();
    TapCount& count = apple.Owner().AddComponent<TapCount>();
    tap.SetAction(&count);
    // Lets the start of a drag count as a tap, so the action runs although the finger moves on.
    tap.SetAcceptDragAttempt(true);
    tap.Statement = [](Item&) { return true; };
    StepSeconds(0.3);

    int id = DragFinger(PositionOf(apple), {0, RestHeight, 3});
    EXPECT_EQ(count.done, 1);
    EXPECT_EQ(Held(), nullptr) << "grabbed and freed in the same frame";
    finger.Release(id);
    StepSeconds(1);
    EXPECT_FALSE(BodyOf(apple).IsKinematic());
    EXPECT_LT(PositionOf(apple).z, 0.5f) << "the finger's moves after the tap carried nothing";
    // The drag's early end is the one release; lifting the finger later adds none.
    EXPECT_EQ(data.releases, 1);
}

TEST_F(TapAndCarryTest, AGoodCarriedAfterItsPickUpIsLetGoWhenTheDropSwitchesTheDragOff) {
    const Vector3 rest(0, RestHeight, 0);
    Item& jar = Spawn("Jar", rest);
    jar.TryGetModule<TakeDropAction>()->SetAnchor({1, 3, 1});
    StepSeconds(0.2);

    int id = finger.Press(ScreenOf(rest));
    Step();
    // A small move while the finger is down, followed by time for the jar to be lifted towards its
    // anchor.
    finger.Move(id, ScreenOf(rest + Vector3(0, 0, -0.3f)));
    StepSeconds(0.4);
    const Vector3 held(1, RestHeight, 1);
    for (int i = 1; i <= 10; ++i) {
        // Ten steps, one a frame, lead from below the anchor to (2, -2) in x and z; step 5 is at
        // (1.5, -0.5).
        finger.Move(id, ScreenOf(glm::mix(held, Vector3(2, RestHeight, -2), i / 10.0f)));
        Step();
    }
    ASSERT_EQ(Held(), jar.GetRigidbody()) << "the drag module took over after the lift";

    finger.Release(id);
    Step();
    EXPECT_EQ(Held(), nullptr);
    StepSeconds(0.5);
    // A drag still holding the jar would draw it towards the finger's last place, away from its
    // rest.
    EXPECT_LT(Distance(PositionOf(jar), rest), 1e-3f) << "put back, with nothing pulling it away";
    EXPECT_TRUE(BodyOf(jar).IsKinematic()) << "it rested kinematic before";
    EXPECT_EQ(data.grabs, 1) << "only the pick-up's feedback";
}

} // namespace
