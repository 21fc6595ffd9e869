/*
 * Checks when a behaviour on an animator state sends its event: on entry, on exit or after a
 * delay. A counting subclass stands in for the real senders, and a controller built in code plays
 * states that are one second long. The states are put together first, then the animator is
 * started, and time is advanced in steps between looks at the counter.
 */
#include "Customers/AnimationStates/AnimationStateEventSender.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by all senders of the file, so it is set back for each test and again for each row.
int sends = 0;

/// Counts what it sends.
class CountingSender : public AnimationStateEventSender {
protected:
    void Send() override { ++sends; }
};
REGISTER_STATE_BEHAVIOUR(CountingSender, AnimationStateEventSender);

std::shared_ptr<StateBehaviour> Sender(const char* json) {
    auto sender = std::make_shared<CountingSender>();
    // The fields are read through the base class, and an empty result means that reading raised no
    // complaint.
    EXPECT_EQ(FromJson(static_cast<AnimationStateEventSender&>(*sender), json), "");
    return sender;
}

// "Second" here is the name of the clip, not of the state with that name in the last test.
AnimatorState StateOf(std::string name, bool loop = true) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = "Second";
    state.loop = loop;
    return state;
}

class AnimationStateEventSenderTest : public TestWorld {
protected:
    void SetUp() override {
        sends = 0;
        // The clip lasts one second, and the delays and limits in the tests are worked out from
        // that length.
        controller.clips = {AnimationClip{"Second", 1.0f, {}, {}}};
        controller.layers.emplace_back();
    }
    /// An animator on the controller, settled in its first state.
    Animator& Start() {
        Animator& animator = SceneObject::Create("Robot").AddComponent<Animator>();
        animator.SetController(&controller);
        Step();
        return animator;
    }
    AnimatorStateMachine& Root() { return controller.layers[0].machine; }

    // The animator is handed its address, so it is a member and not a local of Start().
    AnimatorController controller;
};

TEST_F(AnimationStateEventSenderTest, SendsOnceAtTheMomentItsModeNames) {
    struct Row {
        const char* name;
        const char* sender;
        double leaveAfter; ///< seconds in the state before play switches away
        double quietUntil; ///< no send before this many seconds in the state
        double sentBy; ///< one send by then
    };
    // Delays are fitted to the one-second state: 5 is cut to 1, so the send comes between 0.95 and
    // 1.05. -0.25 gives 1 - 0.25 = 0.75, and -2 would fall before the entry, so it sends at once.
    const Row rows[] = {
        {"on enter", R"({"_mode": "OnEnter"})", 3, 0, 0.02},
        {"on exit", R"({"_mode": "OnExit"})", 0.5, 0.45, 0.55},
        {"after a delay", R"({"_mode": "AfterDelay", "_delay": 0.5})", 3, 0.45, 0.55},
        {"after no delay", R"({"_mode": "AfterDelay", "_delay": 0})", 3, 0, 0.02},
        {"a delay past the state's end waits one length", R"({"_mode": "AfterDelay", "_delay": 5})", 3, 0.95, 1.05},
        {"a negative delay counts back from the end", R"({"_mode": "AfterDelay", "_delay": -0.25})", 3, 0.7, 0.8},
        {"a negative delay longer than the state sends at the first update", R"({"_mode": "AfterDelay", "_delay": -2})",
         3, 0, 0.04},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sends = 0;
        controller.layers[0].machine = {};
        AnimatorState idle = StateOf("Idle"), on = StateOf("On");
        on.behaviours = {Sender(row.sender)};
        Root().states = {idle, on};
        Animator& animator = Start();
        animator.Play("On");
        Step();
        const double entered = world.Time();
        auto stepTo = [&](double seconds) {
            // The small tolerance absorbs rounding in the summed steps, which could otherwise add
            // one step too many.
            while (world.Time() - entered < seconds - 1e-6) {
                // Asking for the current state keeps "Idle" from being started again on each later
                // step.
                if (world.Time() - entered >= row.leaveAfter - 1e-6 && animator.GetCurrentStateInfo().IsName("On"))
                    animator.Play("Idle");
                Step();
            }
        };
        stepTo(row.quietUntil);
        // Rows without a quiet time may have sent already in the step that entered the state.
        if (row.quietUntil > 0) {
            EXPECT_EQ(sends, 0);
        }
        stepTo(row.sentBy);
        EXPECT_EQ(sends, 1);
        // This goes past the longest stay of 3 seconds, so neither further loops nor the exit may
        // add a send.
        stepTo(3.5);
        EXPECT_EQ(sends, 1) << "one send for one entry";
    }
}

TEST_F(AnimationStateEventSenderTest, AStateLeftBeforeItsSenderSentSendsNothingUntilItIsEnteredAgain) {
    AnimatorState idle = StateOf("Idle"), on = StateOf("On");
    on.behaviours = {Sender(R"({"_mode": "AfterDelay", "_delay": 0.5})")};
    Root().states = {idle, on};
    Animator& animator = Start();
    animator.Play("On");
    StepSeconds(0.2);
    animator.Play("Idle");
    // The countdown stands still while another state plays, with 0.3 of its 0.5 seconds left.
    StepSeconds(2);
    EXPECT_EQ(sends, 0) << "whoever waits for this send waits for good";
    animator.Play("On");
    StepSeconds(0.25);
    EXPECT_EQ(sends, 0);
    // The stays add up: 0.2 + 0.25 = 0.45 is too short, and 0.1 more makes 0.55. A fresh countdown
    // would have reached just 0.35 and sent nothing.
    StepSeconds(0.1);
    EXPECT_EQ(sends, 1) << "the new entry is ignored and the old countdown goes on";
}

TEST_F(AnimationStateEventSenderTest, OnASubMachineItSendsWhenTheMachineIsLeftNotWhenItsStatesEnd) {
    AnimatorStateMachine inner;
    inner.name = "Inner";
    AnimatorState first = StateOf("First", false), second = StateOf("Second", false);
    AnimatorTransition next;
    next.to = "Second";
    next.hasExitTime = true;
    next.duration = 0;
    // The machine is built from the inside out, because each assignment stores a copy and later
    // changes to `next` or `first` would be lost.
    first.transitions = {next};
    inner.states = {first, second};
    inner.behaviours = {Sender(R"({"_mode": "OnExit"})")};
    Root().states = {StateOf("Idle")};
    Root().machines = {inner};
    Animator& animator = Start();
    animator.Play("First");
    StepSeconds(1.5);
    // Passing from one inner state to the next does not leave the machine, so its sender stays
    // quiet until "Idle" outside it is played.
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Second"));
    EXPECT_EQ(sends, 0);
    animator.Play("Idle");
    Step();
    EXPECT_EQ(sends, 1);
}

} // namespace
