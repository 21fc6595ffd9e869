/*
 * Checks coroutine waits that test a predicate once per period and resume when it turns true or,
 * for the "while" kinds, false. A Waiter component supplies the predicate, counts its calls and
 * sets a flag when its routine gets past the wait. The tests start that routine, advance game time
 * in measured steps, and compare the flag and the count.
 */
#include "Utilities/Yield/WaitForSecondsUntil.h"
#include "Utilities/Yield/WaitForSecondsRealtimeUntil.h"
#include "Utilities/Yield/WaitForSecondsRealtimeWhile.h"
#include "Utilities/Yield/WaitForSecondsWhile.h"

#include "Support/TestWorld.h"

#include <functional>

using namespace Quib::Yield;

namespace {

class Waiter : public Component {
public:
    bool done = false;
    int tests = 0;
    bool answer = true;

    // The lambda reads answer through this at the moment of the call, so a test can change the
    // outcome while a routine is waiting. The Waiter has to outlive the wait.
    std::function<bool()> Predicate() {
        return [this] {
            ++tests;
            return answer;
        };
    }
    template <class Wait>
    Routine WaitFor(float period, bool checkFirst) {
        // The wait object lives in the coroutine frame and so survives the suspension.
        Wait wait(Predicate(), period, checkFirst);
        co_await wait;
        done = true;
    }
};
REGISTER_COMPONENT(Waiter, Component);

class WaitForSecondsUntilTest : public TestWorld {
protected:
    Waiter& waiter = SceneObject::Create("waiter").AddComponent<Waiter>();
};

} // namespace

TEST_F(WaitForSecondsUntilTest, ATruePredicateStillWaitsOnePeriodUnlessCheckedFirst) {
    Step();
    waiter.StartRoutine(waiter.WaitFor<WaitForSecondsUntil>(0.5f, false));
    // 0.45 seconds is short of the 0.5 period, so not even the first test has happened; another
    // 0.1 passes it.
    StepSeconds(0.45);
    EXPECT_FALSE(waiter.done);
    EXPECT_EQ(waiter.tests, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(waiter.tests, 1);

    Waiter& eager = SceneObject::Create("eager").AddComponent<Waiter>();
    eager.StartRoutine(eager.WaitFor<WaitForSecondsUntil>(0.5f, true));
    // No frame is run in between: StartRoutine already carries the routine as far as the wait, and
    // a predicate that is true there lets it finish at once.
    EXPECT_TRUE(eager.done) << "resumed at the first poll";
}

TEST_F(WaitForSecondsUntilTest, ThePredicateIsTestedOncePerPeriod) {
    waiter.answer = false;
    waiter.StartRoutine(waiter.WaitFor<WaitForSecondsUntil>(0.25f, false));
    // 1.01 / 0.25 gives four full periods. The extra 0.01 keeps rounding of the frame times from
    // losing the fourth.
    StepSeconds(1.01);
    EXPECT_EQ(waiter.tests, 4);
    waiter.answer = true;
    StepSeconds(0.25);
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(waiter.tests, 5);
}

TEST_F(WaitForSecondsUntilTest, APeriodOfZeroTestsEveryFrame) {
    waiter.answer = false;
    waiter.StartRoutine(waiter.WaitFor<WaitForSecondsUntil>(0.0f, false));
    // Counted after the start, so a test made while starting the routine does not disturb the
    // comparison of five frames with five tests.
    const int before = waiter.tests;
    Step(5);
    EXPECT_EQ(waiter.tests - before, 5);
}

TEST_F(WaitForSecondsUntilTest, WhileWaitsResumeWhenThePredicateTurnsFalse) {
    waiter.StartRoutine(waiter.WaitFor<WaitForSecondsWhile>(0.1f, false));
    StepSeconds(0.5);
    EXPECT_FALSE(waiter.done);
    waiter.answer = false;
    StepSeconds(0.12);
    EXPECT_TRUE(waiter.done);
}

TEST_F(WaitForSecondsUntilTest, OnlyRealTimeWaitsGoOnWhileGameTimeStands) {
    Waiter& scaled = SceneObject::Create("scaled").AddComponent<Waiter>();
    Waiter& real = SceneObject::Create("real").AddComponent<Waiter>();
    Waiter& realWhile = SceneObject::Create("real while").AddComponent<Waiter>();
    realWhile.answer = false;
    // Stops game time before the routines start, so the scaled wait never completes a period and
    // never calls its predicate.
    world.SetTimeScale(0);
    scaled.StartRoutine(scaled.WaitFor<WaitForSecondsUntil>(0.2f, false));
    real.StartRoutine(real.WaitFor<WaitForSecondsRealtimeUntil>(0.2f, false));
    realWhile.StartRoutine(realWhile.WaitFor<WaitForSecondsRealtimeWhile>(0.2f, false));
    Step(60);
    EXPECT_FALSE(scaled.done);
    EXPECT_EQ(scaled.tests, 0);
    EXPECT_TRUE(real.done);
    EXPECT_TRUE(realWhile.done);
}
