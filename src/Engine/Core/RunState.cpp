#include "Engine/Core/RunState.h"

#include <vector>

namespace {

struct Runs {
    unsigned generation = 1;
    std::vector<std::function<void()>> clears;
};

Runs& TheRuns() {
    static Runs runs;
    return runs;
}

} // namespace

void RunState::Reset() {
    auto& runs = TheRuns();
    // A value's destructor may touch other run statics; those it revives are cleared in the next round.
    while (!runs.clears.empty()) {
        auto clears = std::move(runs.clears);
        runs.clears.clear();
        for (auto it = clears.rbegin(); it != clears.rend(); ++it)
            (*it)();
    }
    ++runs.generation;
}

unsigned RunState::Generation() {
    return TheRuns().generation;
}

void RunState::AtReset(std::function<void()> clear) {
    TheRuns().clears.push_back(std::move(clear));
}
