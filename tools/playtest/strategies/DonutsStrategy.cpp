/*
 * Sorts donuts by searching for a whole plan of moves and playing one move a look. Play turns the
 * bolts into stacks of small kind numbers, Solve searches those stacks, and the plan is kept
 * between looks with the stacks its next move should start from. When the bolts differ from that,
 * the plan is dropped and solved again from what is there.
 */
#include "playtest/strategies/DonutsStrategy.h"

#include <algorithm>
#include <deque>
#include <map>
#include <queue>
#include <string>

namespace {

using Stacks = std::vector<std::vector<int>>;

// A stack of one kind that is not full does not count as sorted, so a kind split over two bolts
// still has to be joined.
bool Sorted(const Stacks& stacks, size_t capacity) {
    return std::ranges::all_of(stacks, [&](const std::vector<int>& stack) {
        return stack.empty() ||
               (stack.size() == capacity && std::ranges::all_of(stack, [&](int kind) { return kind == stack[0]; }));
    });
}

// Stack order and the bars are part of the key: {0,0}, {}, {1} gives "aa||b|", so an empty stack
// still counts.
std::string StackKey(const Stacks& stacks) {
    std::string key;
    for (const std::vector<int>& stack : stacks) {
        for (int kind : stack)
            key += char('a' + kind);
        key += '|';
    }
    return key;
}

/// How far the stacks are from sorted: the donuts above each stack's one-kind bottom, and each kind's bottom runs
/// beyond its first.
int Distance(const Stacks& stacks) {
    // For {0,0,1} and {0,1}, each stack has one donut above its bottom run, and the second repeats
    // bottom kind 0 with a run of 1, so the distance is 3.
    int distance = 0;
    std::vector<int> bottoms;
    for (const std::vector<int>& stack : stacks) {
        if (stack.empty())
            continue;
        size_t run = 1;
        while (run < stack.size() && stack[run] == stack[0])
            ++run;
        distance += int(stack.size() - run);
        if (std::ranges::find(bottoms, stack[0]) != bottoms.end())
            distance += int(run);
        else
            bottoms.push_back(stack[0]);
    }
    return distance;
}

} // namespace

std::optional<std::vector<std::pair<size_t, size_t>>> DonutsStrategy::Solve(const Stacks& stacks, size_t capacity) {
    using Move = std::pair<size_t, size_t>;
    if (Sorted(stacks, capacity))
        return std::vector<Move>{};
    // Best first, nearest to sorted; in the end it visits every state, so it finds a sort whenever there is one.
    struct Reached {
        std::string previous;
        Move move;
        int moves = 0;
    };
    struct Open {
        int priority;
        int order;
        Stacks stacks;
        // The queue hands out its greatest element, so the comparison is reversed: the lowest
        // priority comes out first, and among equals the oldest.
        bool operator<(const Open& other) const {
            return priority != other.priority ? priority > other.priority : order > other.order;
        }
    };
    const std::string startKey = StackKey(stacks);
    std::map<std::string, Reached> reached{{startKey, {}}};
    std::priority_queue<Open> open;
    int order = 0;
    open.push({Distance(stacks), order++, stacks});
    while (!open.empty()) {
        const Open at = open.top();
        open.pop();
        const std::string atKey = StackKey(at.stacks);
        const int moves = reached[atKey].moves + 1;
        for (size_t from = 0; from < at.stacks.size(); ++from)
            for (size_t to = 0; to < at.stacks.size(); ++to) {
                if (from == to || at.stacks[from].empty() || at.stacks[to].size() >= capacity)
                    continue;
                Stacks next = at.stacks;
                next[to].push_back(next[from].back());
                next[from].pop_back();
                const std::string key = StackKey(next);
                // A state keeps the first route that reached it, even if a shorter one turns up
                // later, so the plan is short but not surely the shortest. This also stops the
                // search from going round in circles.
                if (!reached.emplace(key, Reached{atKey, {from, to}, moves}).second)
                    continue;
                if (Sorted(next, capacity)) {
                    std::vector<Move> plan;
                    // Walks back from the sorted state to the start, putting each earlier move in
                    // front.
                    for (std::string step = key; step != startKey; step = reached[step].previous)
                        plan.insert(plan.begin(), reached[step].move);
                    return plan;
                }
                // Distance counts double, so 3 moves at distance 4 gives priority 11. The braces
                // evaluate left to right, so the distance is read before next is moved away.
                open.push({moves + 2 * Distance(next), order++, std::move(next)});
            }
    }
    return std::nullopt;
}

size_t DonutsStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    const std::vector<PlaytestBolt> bolts = PlaytestView::DonutBolts();
    if (wanted.empty() || bolts.empty())
        return 0;
    for (const PlaytestBolt& bolt : bolts)
        if (bolt.lifted) {
            // Tapping its own bolt puts the donut back, and the look ends there so that planning
            // starts with nothing lifted.
            hands.Tap(bolt.point);
            hands.Wait(SettleFrames);
            return 0;
        }
    std::vector<Guid> kinds;
    Stacks stacks;
    for (const PlaytestBolt& bolt : bolts) {
        stacks.emplace_back();
        for (const Guid& id : bolt.donuts) {
            // Numbers are given afresh at each look, in the order kinds are first met, so they
            // name a kind only within that look.
            auto found = std::ranges::find(kinds, id);
            if (found == kinds.end())
                found = kinds.insert(kinds.end(), id);
            stacks.back().push_back(int(found - kinds.begin()));
        }
    }
    // While donuts are still being threaded there is nothing to sort yet: each kind ends with a full bolt's worth.
    const size_t capacity = size_t(bolts.front().capacity);
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        size_t count = 0;
        for (const std::vector<int>& stack : stacks)
            count += size_t(std::ranges::count(stack, int(kind)));
        // With a capacity of 4, a kind counted 6 times means waiting, while 4 or 8 passes.
        if (count % capacity != 0)
            return 0;
    }
    // The plan made at an earlier look holds while the bolts are as it expects.
    if (_plan.empty() || stacks != _expected) {
        _plan = Solve(stacks, capacity).value_or(std::vector<std::pair<size_t, size_t>>{});
        // Reversed so that the next move is last and can be popped off the back.
        std::ranges::reverse(_plan);
    }
    if (_plan.empty())
        return 0;
    const std::pair<size_t, size_t> move = _plan.back();
    _plan.pop_back();
    // Records how the bolts should stand after this move, for the next look to compare; a tap that
    // was not taken then shows as a difference.
    _expected = stacks;
    _expected[move.second].push_back(_expected[move.first].back());
    _expected[move.first].pop_back();
    hands.Tap(bolts[move.first].point);
    hands.Wait(LiftFrames);
    hands.Tap(bolts[move.second].point);
    hands.Wait(SettleFrames);
    return 0;
}
