/*
 * Plans the whole fridge afresh on every call and queues at most one swap. Play reads the shelves,
 * and NextMove has ShelfKinds settle which kind each shelf is for, then takes the first misplaced
 * good that has a place to go to. No plan is kept between calls, so each swap follows from the
 * shelves as they stand.
 */
#include "playtest/strategies/RefrigeratorStrategy.h"

#include <algorithm>
#include <map>

namespace {

using Shelves = std::vector<std::vector<PlaytestShelfPlace>>;

/// Gives each shelf a kind of its own, taking first the shelf and kind with the most goods already in place.
std::vector<Guid> ShelfKinds(const Shelves& shelves) {
    std::vector<Guid> kinds(shelves.size(), Guid::Empty);
    std::vector<std::map<Guid, int>> counts(shelves.size());
    std::vector<Guid> all;
    for (size_t s = 0; s < shelves.size(); ++s)
        for (const PlaytestShelfPlace& place : shelves[s])
            if (!place.id.IsEmpty()) {
                ++counts[s][place.id];
                if (std::ranges::find(all, place.id) == all.end())
                    all.push_back(place.id);
            }
    std::vector<bool> used(all.size(), false);
    for (size_t round = 0; round < shelves.size(); ++round) {
        // Starts below zero so that a count of 0 still wins: a shelf holding none of the kinds
        // left gets one all the same.
        int best = -1;
        size_t bestShelf = 0;
        size_t bestKind = 0;
        for (size_t s = 0; s < shelves.size(); ++s) {
            if (!kinds[s].IsEmpty())
                continue;
            for (size_t k = 0; k < all.size(); ++k) {
                if (used[k])
                    continue;
                const auto found = counts[s].find(all[k]);
                const int count = found == counts[s].end() ? 0 : found->second;
                // Ties keep the earlier shelf, then the kind met first. With shelves A B and A A,
                // the second takes A with 2, which leaves B for the first.
                if (count > best) {
                    best = count;
                    bestShelf = s;
                    bestKind = k;
                }
            }
        }
        if (best < 0)
            break;
        kinds[bestShelf] = all[bestKind];
        used[bestKind] = true;
    }
    return kinds;
}

} // namespace

std::optional<RefrigeratorStrategy::Move> RefrigeratorStrategy::NextMove(const Shelves& shelves) {
    const std::vector<Guid> kinds = ShelfKinds(shelves);
    for (size_t s = 0; s < shelves.size(); ++s)
        for (const PlaytestShelfPlace& good : shelves[s]) {
            if (good.id.IsEmpty() || good.id == kinds[s])
                continue;
            // With more kinds than shelves, some kinds have no home and their goods stay put.
            const auto home = std::ranges::find(kinds, good.id);
            if (home == kinds.end())
                continue;
            const size_t target = size_t(home - kinds.begin());
            // An empty place differs from the shelf's kind too, so it can take the good. With A A
            // B above B A B, the first shelf's B goes to the middle of the second.
            for (const PlaytestShelfPlace& place : shelves[target])
                if (place.id != kinds[target])
                    return Move{good.goodPoint, place.placePoint};
        }
    return std::nullopt;
}

// Gives 0 even when a swap is queued.
size_t RefrigeratorStrategy::Play(std::span<const PlaytestGood>, bool, Hands& hands) {
    const std::optional<Move> move = NextMove(PlaytestView::FridgeShelves());
    if (!move)
        return 0;
    hands.Drag(move->from, move->to, DragFrames, DragHold);
    hands.Wait(SettleFrames);
    return 0;
}
