/*
 * Checks coroutine tasks that are driven by the frames of a test world: delays, results, failures,
 * cancellation and the bridges to routines and callbacks. Small coroutines at the top supply tasks
 * that succeed, fail or wait without end. Most tests start a task, step the world or settle a
 * TaskSource by hand, and then read the task's state.
 */
#include "Utilities/Async/Async.h"

#include "Support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

using namespace Quib;

namespace {

class Host : public Component {};
REGISTER_COMPONENT(Host, Component);

Task<int> AddAfterDelays(int a, int b, CancellationToken token) {
    // The same token goes to both delays, so a cancellation is noticed whichever of them is being
    // awaited. Together they take 200 ms.
    Task<> first = Delay(100, token);
    co_await first;
    Task<> second = Delay(100, token);
    co_await second;
    co_return a + b;
}

Task<int> Fail() {
    Task<> delay = Delay(10);
    co_await delay;
    throw std::runtime_error("broken");
}

// Both parameters are taken by value and therefore live in the coroutine's frame. While the frame
// exists, alive stays owned, which lets a test see when the frame is destroyed.
Task<> AwaitForever(Task<> never, std::shared_ptr<int> alive) {
    co_await never;
    ++*alive;
}

class AsyncTest : public TestWorld {
protected:
    /// Frames run until the task ends, at most this many.
    int StepUntil(const auto& task, int limit = 600) {
        // The limit keeps a task that never ends from hanging the test. Reaching it is not
        // reported as a failure, so callers check the task's state afterwards.
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    Host& host = SceneObject::Create("host").AddComponent<Host>();
};

} // namespace

TEST_F(AsyncTest, TaskCoroutinesResumeAfterDelaysOnTheMainThread) {
    Task<int> sum = AddAfterDelays(2, 3, {});
    EXPECT_FALSE(sum.IsCompleted());
    StepUntil(sum);
    ASSERT_TRUE(sum.IsCompletedSuccessfully());
    EXPECT_EQ(sum.Result(), 5);
    EXPECT_NEAR(world.RealTime(), 0.2, 0.04);
}

TEST_F(AsyncTest, FailuresAndCancellationsReachTheAwaiter) {
    Task<int> failing = Fail();
    StepUntil(failing);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    CancellationSource cancel;
    Task<int> sum = AddAfterDelays(1, 1, cancel.Token());
    Step(3);
    cancel.Cancel();
    // No step comes between the cancellation and this check: Cancel itself ends the waiting task.
    EXPECT_TRUE(sum.IsCancelled());
    EXPECT_THROW(sum.Result(), TaskCancelledError);
    // With a token that is already cancelled, the delay is cancelled from the start.
    EXPECT_TRUE(Delay(100, cancel.Token()).IsCancelled());
}

TEST_F(AsyncTest, AnAbandonedWaitIsFreedWithoutResuming) {
    auto resumed = std::make_shared<int>(0);
    std::weak_ptr<int> frameHolds = resumed;
    {
        TaskSource<> source;
        Task<> waiting = AwaitForever(source.GetTask(), resumed);
        // Gives up the test's own reference, so only the coroutine's frame still owns the number.
        // The weak pointer then expires exactly when the frame goes.
        resumed.reset();
        EXPECT_FALSE(frameHolds.expired());
    }
    EXPECT_TRUE(frameHolds.expired()) << "the waiting coroutine's frame was destroyed with its task";
}

TEST_F(AsyncTest, WaitForConditionTestsAtOnceThenAfterEachDelay) {
    EXPECT_TRUE(Async::WaitForCondition([] { return true; }).IsCompletedSuccessfully());

    int tests = 0;
    Task<> wait = Async::WaitForCondition([&] {
        ++tests;
        return world.RealTime() >= 0.25;
    });
    StepUntil(wait);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The condition first holds at 0.25 s. Tests fall at about 0, 0.1, 0.2 and 0.3 s, so the
    // fourth is the first to pass.
    EXPECT_EQ(tests, 4); // at 0 s and after each of three delays
    EXPECT_NEAR(world.RealTime(), 0.3, 0.05) << "each delay starts in the frame of the test before it";

    CancellationSource cancel;
    Task<> cancelled = Async::WaitForCondition([] { return false; }, 100, cancel.Token());
    Step(2);
    cancel.Cancel();
    EXPECT_TRUE(cancelled.IsCancelled());

    Task<> broken = Async::WaitForCondition([&]() -> bool {
        // The clock is still short of 0.5 s when this wait begins, so the exception comes from a
        // later test. It ends up in the task and does not escape from the stepping.
        if (world.RealTime() > 0.5)
            throw std::runtime_error("condition failed");
        return false;
    });
    StepUntil(broken);
    EXPECT_TRUE(broken.IsFaulted());
}

TEST_F(AsyncTest, ToRoutineReportsTheOutcomeOnceTheTaskEnds) {
    std::vector<std::string> reports;
    auto report = [&](bool ok, int value) { reports.push_back((ok ? "ok " : "failed ") + std::to_string(value)); };

    host.StartRoutine(Async::ToRoutine<int>(Task<int>::FromResult(7), report));
    EXPECT_EQ(reports, (std::vector<std::string>{"ok 7"})) << "a finished task reports in the first step";

    host.StartRoutine(Async::ToRoutine<int>(Task<int>::Cancelled(), report));
    // A cancelled task has no result to hand over, so the report gets false and the default value
    // 0.
    EXPECT_EQ(reports.back(), "failed 0");

    TaskSource<int> source;
    host.StartRoutine(Async::ToRoutine<int>(source.GetTask(), report));
    Step(3);
    EXPECT_EQ(reports.size(), 2u);
    source.TrySetResult(9);
    EXPECT_EQ(reports.size(), 2u) << "the routine looks once per frame";
    Step();
    EXPECT_EQ(reports.back(), "ok 9");
}

TEST_F(AsyncTest, SynchronizeCallsBackOnSuccessAndLogsAFailure) {
    std::vector<std::string> calls;
    Async::Synchronize(Task<>::Completed(), [&](bool ok) { calls.push_back(ok ? "done" : "?"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));

    TaskSource<int> source;
    Async::Synchronize<int>(source.GetTask(), [&](bool ok, int value) { calls.push_back(std::to_string(value)); });
    // Unlike the routine above, Synchronize calls back from within TrySetResult, with no frame in
    // between.
    source.TrySetResult(4);
    EXPECT_EQ(calls.back(), "4");

    log.Expect("exploded");
    TaskSource<> failing;
    Async::Synchronize(failing.GetTask(), [&](bool) { calls.push_back("never"); });
    failing.TrySetError(std::make_exception_ptr(std::runtime_error("exploded")));
    // The count is still 2: a failure goes to the log and the callback is not run.
    EXPECT_EQ(calls.size(), 2u);
    // The source has already ended with an error, so a second outcome is refused.
    EXPECT_FALSE(failing.TrySetResult());
}
