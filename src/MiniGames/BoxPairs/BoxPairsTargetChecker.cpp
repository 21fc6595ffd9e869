/*
 * Judges taps in turns of two, with _selectedContainer telling whether a tap is the first or the
 * second. _openContainers holds the boxes to close later, and _delayedClose is the one pending
 * timer for a wrong pair.
 */
#include "MiniGames/BoxPairs/BoxPairsTargetChecker.h"

#include "Items/Item.h"
#include "Items/Services/IEmojiAnnouncer.h"
#include "MiniGames/BoxPairs/BoxPairsContainer.h"

#include <algorithm>

REGISTER_COMPONENT(BoxPairsTargetChecker, NoInitTargetBox);

void BoxPairsTargetChecker::OnContainerTapped(BoxPairsContainer& container) {
    BoxPairsContainer* selected = _selectedContainer.Get();
    if (!selected) {
        // Closing comes before opening: it ends the display of a wrong pair early and cancels its
        // timer, which would otherwise shut the box opened here.
        CloseAllOpenContainers();
        OpenContainer(container);
        _selectedContainer = &container;
        return;
    }
    // Whatever the second tap brings, the attempt is over, so the next tap starts a new one.
    _selectedContainer = nullptr;
    if (selected == &container) {
        CloseContainer(container);
        return;
    }
    if (Item::Comparer(selected->TargetItem, container.TargetItem)) {
        CollectPair(*selected, container);
        return;
    }
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowNegativeEmoji(0);
    OpenContainer(container);
    CloseAllOpenContainers(WrongPairShowTime);
}

void BoxPairsTargetChecker::CollectPair(BoxPairsContainer& first, BoxPairsContainer& second) {
    if (IEmojiAnnouncer* announcer = IEmojiAnnouncer::Current())
        announcer->ShowPositiveEmoji(0);
    std::erase_if(_openContainers,
                  [&](const Ref<BoxPairsContainer>& open) { return open.Get() == &first || open.Get() == &second; });
    // This lists second again after the erase above; the entry goes at the next immediate close.
    OpenContainer(second);
    first.Remove();
    second.Remove();
    second.SetIsCollected(true);
    // Remove only starts an animation, so the hidden good can still be read here. One good stands
    // for the whole pair.
    Item* good = second.TargetItem.Get();
    if (!good)
        return;
    AddCollectedItem(*good, false);
    InvokeItemCollected(*good);
    if (CollectibleIds && CollectibleIds->empty())
        CompleteCollection();
}

void BoxPairsTargetChecker::OpenContainer(BoxPairsContainer& container) {
    if (container.IsOpen)
        return;
    container.Open();
    _openContainers.push_back(&container);
}

void BoxPairsTargetChecker::CloseContainer(BoxPairsContainer& container) {
    container.Close();
    std::erase_if(_openContainers, [&](const Ref<BoxPairsContainer>& open) { return open.Get() == &container; });
}

void BoxPairsTargetChecker::CloseAllOpenContainers() {
    if (_delayedClose)
        StopRoutine(_delayedClose);
    _delayedClose = {};
    for (const Ref<BoxPairsContainer>& open : _openContainers)
        if (BoxPairsContainer* live = open.Get())
            live->Close();
    _openContainers.clear();
}

void BoxPairsTargetChecker::CloseAllOpenContainers(float delay) {
    // A waiting close keeps its own deadline: a call 0.4 seconds into a one-second wait does not
    // extend it.
    if (!_delayedClose)
        _delayedClose = StartRoutine(CloseAfter(delay));
}

Routine BoxPairsTargetChecker::CloseAfter(float delay) {
    co_await Seconds(delay);
    // The handle is cleared first, so that CloseAllOpenContainers does not try to stop the routine
    // it is running in.
    _delayedClose = {};
    CloseAllOpenContainers();
}
