#include "playtest/strategies/DonutsStrategy.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

namespace {

using Stacks = std::vector<std::vector<int>>;

bool Sorted(const Stacks& stacks, size_t capacity) {
    return std::ranges::all_of(stacks, [&](const std::vector<int>& stack) {
        return stack.empty() ||
               (stack.size() == capacity && std::ranges::all_of(stack, [&](int kind) { return kind == stack[0]; }));
    });
}

std::string Key(const Stacks& stacks) {
    std::string key;
    for (const std::vector<int>& stack : stacks) {
        for (int kind : stack)
            key += char('a' + kind);
        key += '|';
    }
    return key;
}

} // namespace

std::optional<std::pair<size_t, size_t>> DonutsStrategy::NextMove(const Stacks& stacks, size_t capacity) {
    using Move = std::pair<size_t, size_t>;
    if (Sorted(stacks, capacity))
        return std::nullopt;
    // Breadth first, remembering for each state the first move that led to it.
    std::map<std::string, Move> first;
    std::deque<Stacks> open{stacks};
    first[Key(stacks)] = {0, 0};
    bool start = true;
    while (!open.empty()) {
        const Stacks at = open.front();
        open.pop_front();
        const Move firstMove = first[Key(at)];
        for (size_t from = 0; from < at.size(); ++from)
            for (size_t to = 0; to < at.size(); ++to) {
                if (from == to || at[from].empty() || at[to].size() >= capacity)
                    continue;
                Stacks next = at;
                next[to].push_back(next[from].back());
                next[from].pop_back();
                const Move move = start ? Move{from, to} : firstMove;
                if (!first.emplace(Key(next), move).second)
                    continue;
                if (Sorted(next, capacity))
                    return move;
                open.push_back(std::move(next));
            }
        start = false;
    }
    return std::nullopt;
}

size_t DonutsStrategy::Play(std::span<const PlaytestGood> wanted, bool, Hands& hands) {
    const std::vector<PlaytestBolt> bolts = PlaytestView::DonutBolts();
    if (wanted.empty() || bolts.empty())
        return 0;
    for (const PlaytestBolt& bolt : bolts)
        if (bolt.lifted) {
            hands.Tap(bolt.point);
            hands.Wait(SettleFrames);
            return 0;
        }
    std::vector<Guid> kinds;
    Stacks stacks;
    for (const PlaytestBolt& bolt : bolts) {
        stacks.emplace_back();
        for (const Guid& id : bolt.donuts) {
            auto found = std::ranges::find(kinds, id);
            if (found == kinds.end())
                found = kinds.insert(kinds.end(), id);
            stacks.back().push_back(int(found - kinds.begin()));
        }
    }
    const std::optional<std::pair<size_t, size_t>> move = NextMove(stacks, size_t(bolts.front().capacity));
    if (!move)
        return 0;
    hands.Tap(bolts[move->first].point);
    hands.Wait(LiftFrames);
    hands.Tap(bolts[move->second].point);
    hands.Wait(SettleFrames);
    return 0;
}
