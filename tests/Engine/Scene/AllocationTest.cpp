#include "Support/TestWorld.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pair below is malloc and free underneath; the optimiser sees new and free meet and would object.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// The sanitizers bring their own allocator, which this counter would fight; they check other things.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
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
#define QY_COUNTS_ALLOCATIONS 1
#endif

namespace {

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
    Step(10);

    allocations = 0;
    counting = true;
    Step(30);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);

    // The count is live: making an object is seen.
    counting = true;
    SceneObject::Create("Made");
    counting = false;
    EXPECT_GT(allocations.load(), 0);
}

} // namespace
