/*
 * Times frames that drive many tweens, alone, on transforms or inside sequences, and reports how
 * many allocations each frame makes. Replacement allocation operators feed one counter, and
 * RunFrames compares its value before and after the timed loop. MakingAndEndingTweens has its own
 * loop, because there the creation of tweens is part of what is timed.
 */
#include "Engine/Scene/World.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/TransformTweens.h"
#include "Engine/Tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

// Counts every allocation made through operator new, so a frame can show that it made none. Kept out of line so
// that the optimiser never sees malloc paired with a delete.
namespace {
// Initialised at compile time, so allocations made while other statics are being set up are
// already counted correctly.
std::atomic<size_t> allocations{0};
}

// Replaces the operator for the whole program; the standard array form calls it too, so vectors
// and arrays are counted alike. Relaxed order is enough, as the counter guards no other data.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, which would look like a failure, so at least one
    // byte is asked for.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// Runs frames while timing them, and reports the allocations made per frame.
void RunFrames(benchmark::State& state, World& world) {
    // Run before the counter is read, so that first-frame allocations are left out of the average.
    world.RunFrame(FrameSeconds);
    const size_t before = allocations.load();
    for (auto _ : state)
        world.RunFrame(FrameSeconds);
    state.counters["allocations/frame"] =
        benchmark::Counter(double(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

void EmptyFrame(benchmark::State& state) {
    World world;
    RunFrames(state, world);
}
BENCHMARK(EmptyFrame);

void FloatTweens(benchmark::State& state) {
    World world;
    std::vector<float> levels(size_t(state.range(0)), 0.0f);
    for (float& level : levels) {
        // The lambdas keep this pointer, so the vector must not grow while tweens run; it gets its
        // full size up front.
        float* at = &level;
        // Endless loops keep the tweens running for however many frames the library decides to
        // time.
        Tweens::To([at] { return *at; }, [at](float value) { *at = value; }, 1.0f, 0.7f).SetLoops(-1, LoopMode::Yoyo);
    }
    RunFrames(state, world);
    benchmark::DoNotOptimize(levels.data());
}
BENCHMARK(FloatTweens)->Arg(1000);

void TransformMoves(benchmark::State& state) {
    World world;
    for (int64_t i = 0; i < state.range(0); ++i) {
        SceneObject& crate = SceneObject::Create("Crate");
        TweenPosition(crate.GetTransform(), {1, 2, 3}, 0.7f).SetLoops(-1, LoopMode::Yoyo).SetEase(Ease::InOutSine);
    }
    RunFrames(state, world);
}
BENCHMARK(TransformMoves)->Arg(1000);

void TweensInSequences(benchmark::State& state) {
    World world;
    std::vector<float> levels(size_t(state.range(0)), 0.0f);
    // 1000 levels make 100 sequences of ten tweens.
    for (size_t first = 0; first < levels.size(); first += 10) {
        Sequence sequence = Sequence::Create();
        for (size_t i = first; i < first + 10 && i < levels.size(); ++i) {
            float* at = &levels[i];
            Tween tween = Tweens::To([at] { return *at; }, [at](float value) { *at = value; }, 1.0f, 0.1f);
            // The first index of a group is even, so a sequence opens with Append and each Join
            // has a tween to run beside: five steps of two tweens, 0.1 s each.
            if (i % 2 == 0)
                sequence.Append(tween);
            else
                sequence.Join(tween);
        }
        sequence.AppendCallback([] {}).SetLoops(-1, LoopMode::Yoyo);
    }
    RunFrames(state, world);
    benchmark::DoNotOptimize(levels.data());
}
BENCHMARK(TweensInSequences)->Arg(1000);

// A thousand short tweens that end and are replaced by new ones: the storage of ended tweens is reused.
void MakingAndEndingTweens(benchmark::State& state) {
    World world;
    std::vector<float> levels(size_t(state.range(0)), 0.0f);
    for (auto _ : state) {
        for (float& level : levels) {
            float* at = &level;
            Tweens::To([at] { return *at; }, [at](float value) { *at = value; }, 1.0f, 0.0f);
        }
        world.RunFrame(FrameSeconds);
        world.RunFrame(FrameSeconds);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(MakingAndEndingTweens)->Arg(1000);

} // namespace
