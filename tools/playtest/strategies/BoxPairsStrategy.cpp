/*
 * Plays the pairs game from memory: Play first stores what the open boxes show, then picks its
 * taps from that. A try can span two looks, with _first carrying the opened box from one to the
 * next, where its twin or a second unseen box is tapped. Storing comes before choosing because the
 * good in a box just opened is learned only at the following look.
 */
#include "playtest/strategies/BoxPairsStrategy.h"

#include <algorithm>
#include <vector>

#include "Items/Item.h"

namespace {

uint64_t KeyOf(const PlaytestPairBox& box) {
    return box.item->InstanceId();
}

} // namespace

size_t BoxPairsStrategy::Play(std::span<const PlaytestGood>, bool, Hands& hands) {
    const std::vector<PlaytestPairBox> boxes = PlaytestView::PairBoxes();
    std::erase_if(_seen, [&](const auto& entry) {
        return std::ranges::none_of(boxes, [&](const PlaytestPairBox& box) { return KeyOf(box) == entry.first; });
    });
    for (const PlaytestPairBox& box : boxes)
        if (box.open && !box.shown.IsEmpty())
            _seen[KeyOf(box)] = box.shown;
    if (boxes.empty()) {
        _first.reset();
        return 0;
    }
    auto find = [&](uint64_t key) {
        return std::ranges::find_if(boxes, [key](const PlaytestPairBox& box) { return KeyOf(box) == key; });
    };
    auto twinOf = [&](uint64_t key) -> const PlaytestPairBox* {
        const auto seen = _seen.find(key);
        if (seen == _seen.end())
            return nullptr;
        // The contains test must come before the index, which would add an empty entry and make an
        // unseen box count as seen.
        for (const PlaytestPairBox& box : boxes)
            if (KeyOf(box) != key && _seen.contains(KeyOf(box)) && _seen[KeyOf(box)] == seen->second)
                return &box;
        return nullptr;
    };
    // Passing nullopt leaves no box out, since it equals no key.
    auto unseen = [&](std::optional<uint64_t> besides) -> const PlaytestPairBox* {
        for (const PlaytestPairBox& box : boxes)
            if (!_seen.contains(KeyOf(box)) && KeyOf(box) != besides)
                return &box;
        return nullptr;
    };

    if (_first) {
        const auto first = find(*_first);
        const uint64_t firstKey = *_first;
        // Cleared before either tap, so whatever follows, the next look does not take this box for
        // a first one again.
        _first.reset();
        // A tap that the game did not take (the box is gone, or never opened) starts the try again.
        if (first != boxes.end() && first->open) {
            if (const PlaytestPairBox* twin = twinOf(firstKey)) {
                hands.Tap(twin->point);
                hands.Wait(PairFrames);
                return 0;
            }
            if (const PlaytestPairBox* other = unseen(firstKey)) {
                hands.Tap(other->point);
                hands.Wait(LookFrames);
                return 0;
            }
        }
    }
    for (const PlaytestPairBox& box : boxes)
        if (const PlaytestPairBox* twin = twinOf(KeyOf(box))) {
            hands.Tap(box.point);
            hands.Wait(LookFrames);
            hands.Tap(twin->point);
            hands.Wait(PairFrames);
            return 0;
        }
    // With no known pair, an unseen box starts a new try; when all have been seen, the front one
    // is opened again.
    const PlaytestPairBox* next = unseen(std::nullopt);
    if (!next)
        next = &boxes.front();
    hands.Tap(next->point);
    hands.Wait(LookFrames);
    _first = KeyOf(*next);
    return 0;
}
