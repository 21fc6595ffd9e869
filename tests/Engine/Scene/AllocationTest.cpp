/*
 * Replaces the program's global new and delete with counting versions, then checks that frames of
 * a busy but settled scene allocate nothing. Setup and a warm-up run with counting off, the flag
 * is raised only around the measured steps, and a last allocation proves that the counter works.
 */
#include "Engine/Input/Controls.h"
#include "Engine/Input/PointerInput.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Tween/TransformTweens.h"
#include "Support/TestWorld.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pair below is malloc and free underneath; the optimiser sees new and free meet and would object.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Relaxed order is enough for both atomics: they only count and guard no other data.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// The sanitizers bring their own allocator, which this counter would fight; they check other things.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which would look like a failure, so at least one byte is
    // requested.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Defined only where the operators above are compiled in; without it the test skips itself instead
// of passing on a count that never moves.
#define QY_COUNTS_ALLOCATIONS 1
#endif

namespace {

// Exercises what a component does in a frame: raises an event with a listener, moves its transform
// and resumes a coroutine. The coroutine alternates a timed wait with a one-frame wait, so both
// kinds are covered.
class Busy : public Component {
public:
    Event<int> Ticked;
    int ticks = 0;
    double waited = 0;

    void OnTick(int value) { ticks += value; }
    Routine Wait() {
        while (true) {
            co_await Seconds(0.05);
            waited += 1;
            co_await NextFrame();
        }
    }

protected:
    void OnUpdate() override { Ticked.Raise(1); }
    void OnLateUpdate() override { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vector3(0.01f)); }
};
REGISTER_COMPONENT(Busy, Component);

class Listener : public Component {
public:
    int entered = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++entered; }
};
REGISTER_COMPONENT(Listener, Component);

class AllocationTest : public TestWorld {};

TEST_F(AllocationTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
#if !defined(QY_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are not counted under the sanitizers";
#endif
    for (int i = 0; i < 50; ++i) {
        SceneObject& object = SceneObject::Create("Busy");
        SceneObject::Create("Child", &object.GetTransform());
        Busy& busy = object.AddComponent<Busy>();
        busy.Ticked.Add(&busy, &Busy::OnTick);
        busy.StartRoutine(busy.Wait());
    }
    // The engine's modules at rest: bodies on a floor inside a listening trigger, a looping tween, input, a camera.
    world.AddSystem(std::make_unique<RenderSystem>());
    Controls::Install(world);
    SceneObject::Create("Events").AddComponent<PointerInput>();
    SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& floor = SceneObject::Create("Floor");
    floor.AddComponent<BoxCollider>().SetSize({20, 1, 20});
    SceneObject& bin = SceneObject::Create("Bin");
    auto& inside = bin.AddComponent<BoxCollider>();
    inside.SetSize({20, 4, 20});
    inside.SetTrigger(true);
    Listener& listener = bin.AddComponent<Listener>();
    for (int i = 0; i < 20; ++i) {
        SceneObject& good = SceneObject::Create("Good");
        // Five columns from x = -2 to 2 and four rows from y = 1 to 4, by integer division: i = 7
        // lands at (0, 2, 0).
        good.GetTransform().SetPosition({float(i % 5) - 2, 1 + float(i / 5), 0});
        good.AddComponent<Rigidbody>();
        good.AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& touch = SceneObject::Create("Touch", &good.GetTransform()).AddComponent<SphereCollider>();
        touch.SetTrigger(true);
    }
    SceneObject& spinner = SceneObject::Create("Spinner");
    TweenLocalPosition(spinner.GetTransform(), {0, 1, 0}, 0.5f).SetLoops(-1, LoopMode::Yoyo);
    // Three seconds let the bodies drop, the pairs form and containers reach their working size
    // before counting. The tween, 0.5 seconds a pass, has by then turned back several times.
    StepSeconds(3);
    ASSERT_GT(listener.entered, 0) << "the trigger is listened to, so its pairs are tracked";

    allocations = 0;
    counting = true;
    Step(30);
    // Counting stops before the check, so anything the assertion itself allocates is left out.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);

    // The count is live: making an object is seen.
    counting = true;
    SceneObject::Create("Made");
    counting = false;
    EXPECT_GT(allocations.load(), 0);
}

} // namespace
