/*
 * Checks how routines started on components wait, nest, stop and fail. A routine body appends to a
 * list or sets a flag, the test advances the world with Step, and the recorded order shows in
 * which frame each part ran. The body runs up to its first wait inside StartRoutine, so a test can
 * check results before any Step. Where the owner may die along the way, the test watches it
 * through a Ref, because the plain reference dangles from then on.
 */
#include "Engine/Core/Routine.h"
#include "Support/TestWorld.h"

#include <string>
#include <vector>

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;
    Event<> Poked;

    Routine Count(int frames) {
        steps.push_back("begin");
        // Each pass costs one frame: Count(2) started in frame 10 records begin at once, then
        // frame 11, and frame 12 together with end. With zero frames it would finish without
        // waiting.
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame();
            steps.push_back("frame " + std::to_string(Time::Frame()));
        }
        steps.push_back("end");
    }
    Routine Wait(double seconds) {
        co_await Seconds(seconds);
        steps.push_back("waited");
    }
    Routine Outer() {
        steps.push_back("outer");
        // The outer body continues in the same step in which Inner finishes, so one frame covers
        // both "inner" and "outer again".
        co_await Inner();
        steps.push_back("outer again");
    }
    Routine Inner() {
        co_await NextFrame();
        steps.push_back("inner");
    }
    Routine DestroyOwnerThenWait(bool immediately) {
        steps.push_back("destroying");
        if (immediately)
            World::Current().DestroyImmediate(Owner());
        else
            Destroy(Owner());
        co_await NextFrame();
        // With immediate destruction this component is already gone while the body is still
        // executing, so a resumed routine would write to a destroyed list here.
        steps.push_back("never");
    }
    Routine StopSelf(RoutineHandle* self) {
        // The handle is assigned only after StartRoutine returns, and the body has already run up
        // to this wait by then. Stopping before the wait would act on a handle that is still
        // empty.
        co_await NextFrame();
        // Stopping does not cut the body off at this call; it runs on to the next wait and is not
        // resumed from there.
        StopRoutine(*self);
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }
    void DestroyOwnObject() { World::Current().DestroyImmediate(Owner()); }
};
REGISTER_COMPONENT(Runner, Component);

class RoutineTest : public TestWorld {
protected:
    Runner& MakeRunner() { return SceneObject::Create("Runner").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNeverResumesInTheFrameItWaitedIn) {
    Runner& runner = MakeRunner();
    Step();
    const uint64_t frame = world.Frame();
    RoutineHandle handle = runner.StartRoutine(runner.Count(2));
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    Step(2);
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin", "frame " + std::to_string(frame + 1),
                                                      "frame " + std::to_string(frame + 2), "end"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DisablingOnlyTheComponentDoesNotStopItsRoutinesButDeactivatingTheObjectDoes) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Count(3));
    runner.SetEnabled(false);
    Step(1);
    // The two entries are begin and one frame, so the routine advanced while its component was
    // disabled. Count(3) has two waits left, yet the three steps after deactivation add nothing.
    EXPECT_EQ(runner.steps.size(), 2u);
    runner.Owner().SetActive(false);
    Step(3);
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, RoutineCanBeStartedOnADisabledComponent) {
    Runner& runner = MakeRunner();
    runner.SetEnabled(false);
    runner.StartRoutine(runner.Count(1));
    Step();
    EXPECT_EQ(runner.steps.back(), "end");
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScale) {
    Runner& runner = MakeRunner();
    runner.StartRoutine(runner.Wait(0.5));
    world.SetTimeScale(0);
    // With a time scale of zero, scaled time stands still, so even 60 steps bring the half-second
    // wait no nearer to its end.
    Step(60);
    EXPECT_TRUE(runner.steps.empty());
    world.SetTimeScale(1);
    StepSeconds(0.5);
    // One more step makes the result independent of whether the wait ends in the last step of the
    // half second or in the one after.
    Step();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"waited"}));
}

TEST_F(RoutineTest, NestedRoutineRunsAsPartOfTheOuterOne) {
    Runner& runner = MakeRunner();
    RoutineHandle outer = runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer"}));
    Step();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer", "inner", "outer again"}));
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnerOrStopItself) {
    for (bool immediately : {false, true}) {
        Runner& runner = MakeRunner();
        Ref<Runner> ref = &runner;
        runner.StartRoutine(runner.DestroyOwnerThenWait(immediately));
        Step(3);
        EXPECT_FALSE(ref) << "immediately: " << immediately;
    }
    Runner& runner = MakeRunner();
    RoutineHandle self;
    self = runner.StartRoutine(runner.StopSelf(&self));
    Step(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(runner.steps.empty());
}

TEST_F(RoutineTest, WaitsForAnotherRoutineAndAStaleHandleIsHarmless) {
    Runner& runner = MakeRunner();
    RoutineHandle counting = runner.StartRoutine(runner.Count(3));
    bool done = false;
    struct Waiter {
        // Parameters are copied into the coroutine's own frame, whereas the captures of a lambda
        // coroutine live in the lambda object and would dangle once that temporary is gone. The
        // flag behind the pointer must still outlive the routine.
        static Routine Run(RoutineHandle other, bool* done) {
            co_await other;
            *done = true;
        }
    };
    runner.StartRoutine(Waiter::Run(counting, &done));
    // Count(3) finishes in its third frame, so two steps leave the waiter suspended and four are
    // enough for it to continue.
    Step(2);
    EXPECT_FALSE(done);
    Step(2);
    EXPECT_TRUE(done);
    // The routine behind this handle has already finished, so stopping it must do nothing.
    runner.StopRoutine(counting);
}

TEST_F(RoutineTest, ConditionWaitDoesNotSuspendWhenItAlreadyHolds) {
    Runner& runner = MakeRunner();
    int value = 0;
    struct Probe {
        static Routine Run(int* value, std::vector<std::string>* steps) {
            auto reached = [value] { return *value >= 2; };
            co_await Until(reached);
            steps->push_back("reached");
        }
    };
    // Set before the start so that the condition holds at the first check; "reached" is then
    // recorded inside StartRoutine, without any Step.
    value = 2;
    runner.StartRoutine(Probe::Run(&value, &runner.steps));
    EXPECT_EQ(runner.steps.size(), 1u);
}

TEST_F(RoutineTest, ObjectDestroyedInsideItsOwnEventHandlerIsSafe) {
    Runner& runner = MakeRunner();
    Ref<Runner> ref = &runner;
    // The object is both the holder of the event and the owner of the handler, so both disappear
    // while Raise is still on the stack.
    runner.Poked.Add(&runner, &Runner::DestroyOwnObject);
    runner.Poked.Raise();
    EXPECT_FALSE(ref);
}

} // namespace

namespace {

class Faulty : public Component {
public:
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("the routine broke");
    }

protected:
    void OnUpdate() override { throw std::runtime_error("the update broke"); }
};
REGISTER_COMPONENT(Faulty, Component);

class FailureTest : public TestWorld {};

TEST_F(FailureTest, ExceptionsLeavingHooksAndRoutinesAreLoggedWithTypeAndPathAndTheFrameGoesOn) {
    log.Expect("update of Faulty on Shelf/Jar: std::runtime_error: the update broke");
    log.Expect("routine of Faulty on Shelf/Jar: std::runtime_error: the routine broke");
    SceneObject& shelf = SceneObject::Create("Shelf");
    Faulty& faulty = SceneObject::Create("Jar", &shelf.GetTransform()).AddComponent<Faulty>();
    RoutineHandle routine = faulty.StartRoutine(faulty.Throw());
    Step(3);
    EXPECT_FALSE(routine.IsRunning());
    // One entry per step shows that a throwing update is called again in the next frame, whereas
    // the routine ends with its first exception.
    EXPECT_EQ(log.Count(LogLevel::Exception, "the update broke"), 3);
}

} // namespace
