/*
 * Checks how tap modules treat a tap and a drag attempt, and what the other modules on the same
 * good hear of it. Tappable puts a tap module on a good and wires it to a Counter, Done reads how
 * often that action ran, and a Witness keeps the order of the drag events. The tests then tap or
 * drag with a simulated finger and compare the count, the events and the state of the good's
 * collider. The modules differ in what follows an accepted drag attempt: SimpleTapModule ends the
 * drag, while the two invokers let it go on.
 */
#include "Items/InputModules/OptionalTapInvoker.h"
#include "Items/InputModules/SimpleDragModule.h"
#include "Items/InputModules/SimpleTapModule.h"
#include "Items/Support/PlayTable.h"

#include <string>
#include <vector>

namespace {

class Counter : public ActionModule {
public:
    int done = 0;
    void DoThing() override { ++done; }
};
REGISTER_COMPONENT(Counter, ActionModule);

// Records the drag events in the order they arrive, so that a test can compare the whole sequence
// at once.
class Witness : public InputItemModule {
public:
    std::vector<std::string> heard;

    void OnItemDragBegan(Item&, PointerEvent&) override { heard.push_back("begin"); }
    void OnItemDragged(Item&, PointerEvent&) override {
        // Repeated drags count once, so the result doesn't depend on how many moves the finger
        // made: begin, drag, drag, end is kept as begin, drag, end.
        if (heard.empty() || heard.back() != "drag")
            heard.push_back("drag");
    }
    void OnItemDragEnded(Item&, PointerEvent&) override { heard.push_back("end"); }
};
REGISTER_COMPONENT(Witness, InputItemModule);

using Heard = std::vector<std::string>;

class TapModulesTest : public PlayTable {
protected:
    // Adds a new Counter on each call, while Done asks the good for a single one, so call this
    // once per good.
    template <class T>
    T& Tappable(Item& good, bool acceptDragAttempt) {
        T& tap = good.Owner().AddComponent<T>();
        tap.SetAction(&good.Owner().AddComponent<Counter>());
        tap.SetAcceptDragAttempt(acceptDragAttempt);
        return tap;
    }
    int Done(Item& good) { return good.Owner().GetComponent<Counter>()->done; }

    Vector3 from{0, 0.25f, 0};
    Vector3 to{0, 0.25f, 3};
};

TEST_F(TapModulesTest, ATapRunsTheActionAndADragRunsItOnlyWhenDragAttemptsAreAccepted) {
    Item& refusing = Spawn("Apple", from);
    Tappable<DoActionTapInvoker>(refusing, false);
    Witness& witness = refusing.Owner().AddComponent<Witness>();
    StepSeconds(0.3);

    Tap(from);
    EXPECT_EQ(Done(refusing), 1);
    DragFinger(from, to);
    EXPECT_EQ(Done(refusing), 1);

    refusing.Owner().GetComponent<DoActionTapInvoker>()->SetAcceptDragAttempt(true);
    witness.heard.clear();
    // Starts from where the good is now, since the earlier drag may have left it elsewhere than at
    // its spawn point.
    DragFinger(refusing.GetTransform().Position(), from);
    EXPECT_EQ(Done(refusing), 2);
    EXPECT_EQ(witness.heard, (Heard{"begin", "drag", "end"})) << "the drag goes on for the other modules";
}

TEST_F(TapModulesTest, AnAcceptedDragAttemptOnASimpleTapIsATapThatEndsTheDragAtOnce) {
    Item& apple = Spawn("Apple", from);
    SimpleTapModule& tap = Tappable<SimpleTapModule>(apple, true);
    tap.Statement = [](Item&) { return true; };
    Witness& witness = apple.Owner().AddComponent<Witness>();
    int ended = 0;
    apple.DragEnded.Add(&apple, [&](Item&, PointerEvent&) { ++ended; });
    StepSeconds(0.3);

    // Makes a single move and leaves the finger down, so that the state right after the tap can be
    // seen before any release.
    int id = DragFinger(from, to, 1, false);
    EXPECT_EQ(Done(apple), 1);
    EXPECT_FALSE(apple.IsDragging());
    EXPECT_FALSE(apple.GetColliders().front()->Enabled()) << "collisions pause after the tap";
    // The finger keeps moving after the drag has ended. None of these moves may reach the witness,
    // or a "drag" would show up in the list below.
    for (int i = 0; i < 10; ++i) {
        finger.Move(id, ScreenOf(to + Vector3(0, 0, 0.1f * i)));
        Step();
    }
    finger.Release(id);
    Step();

    EXPECT_EQ(witness.heard, (Heard{"begin", "end"}));
    EXPECT_EQ(ended, 1) << "the finger's release sends no second end";
    EXPECT_TRUE(apple.GetColliders().front()->Enabled());
}

TEST_F(TapModulesTest, ADragModuleAfterTheTapModuleHearsTheBeginBeforeTheEndAndLetsGo) {
    Item& apple = Spawn("Apple", from);
    SimpleTapModule& tap = Tappable<SimpleTapModule>(apple, true);
    tap.Statement = [](Item&) { return true; };
    // The order of adding matters: the tap module comes first and ends the drag while the begin is
    // still being handed out, yet this module must grab before it is told to free.
    apple.Owner().AddComponent<SimpleDragModule>();
    StepSeconds(0.3);

    DragFinger(from, to);

    EXPECT_EQ(Done(apple), 1);
    EXPECT_EQ(input->grabs.size(), 1u);
    EXPECT_EQ(input->frees, 1);
    EXPECT_FALSE(input->IsHolding()) << "a grab after the release would hold the good for ever";
}

TEST_F(TapModulesTest, AFailedStatementReportsTheGoodAndStillEndsTheDrag) {
    Item& apple = Spawn("Apple", from);
    SimpleTapModule& tap = Tappable<SimpleTapModule>(apple, true);
    Witness& witness = apple.Owner().AddComponent<Witness>();
    int failed = 0;
    tap.StatementFailed.Add(&apple, [&](Item& good) {
        EXPECT_EQ(&good, &apple);
        ++failed;
    });
    StepSeconds(0.3);

    Tap(from);
    // With no Statement set, the tap counts as failed and the action doesn't run.
    EXPECT_EQ(failed, 1) << "no statement fails";
    tap.Statement = [](Item&) { return false; };
    DragFinger(from, to);

    // One failure from the tap without a statement and one from the drag attempt with a false one
    // make two.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Done(apple), 0);
    EXPECT_EQ(witness.heard, (Heard{"begin", "end"}));
    EXPECT_TRUE(apple.GetColliders().front()->Enabled()) << "no collision pause without the action";
}

TEST_F(TapModulesTest, AnOptionalTapRunsItsActionOnlyWhenItsStatementHoldsAndLetsTheDragGoOn) {
    Item& apple = Spawn("Apple", from);
    OptionalTapInvoker& tap = Tappable<OptionalTapInvoker>(apple, true);
    Witness& witness = apple.Owner().AddComponent<Witness>();
    int failed = 0;
    tap.StatementFailed.Add(&apple, [&](Item&) { ++failed; });
    StepSeconds(0.3);

    // Both taps come before a Statement is set, so each reports a failure and the count of the
    // action stays at zero until the drag.
    Tap(from);
    Tap(from);
    EXPECT_EQ(failed, 2);
    tap.Statement = [](Item& good) { return good.Name() == "Apple"; };
    DragFinger(from, to);

    EXPECT_EQ(Done(apple), 1);
    EXPECT_EQ(witness.heard, (Heard{"begin", "drag", "end"}));
    EXPECT_TRUE(apple.GetColliders().front()->Enabled());
}

} // namespace
