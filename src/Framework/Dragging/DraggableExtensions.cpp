/*
 * Removes drag subscriptions and collects the vote of a phase.
 */
#include "Framework/Dragging/DraggableExtensions.h"

#include <algorithm>

namespace ZorvTools {

void DragHandlers::RemoveFirst(ObjectHandle owner, bool isFree, const detail::MethodKey& key) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return entry.isFree == isFree && entry.owner == owner && entry.key == key;
    });
    if (found != _entries.end())
        _entries.erase(found);
}

bool Invoke(const DragHandlers& handlers, PointerEvent& eventData) {
    // Handlers may subscribe or unsubscribe while they run, which would invalidate a loop over the
    // live list. One removed during the vote is still called in it, provided its owner is alive.
    const std::vector<DragHandlers::Entry> snapshot = handlers._entries;
    bool cancelled = false;
    for (const DragHandlers::Entry& entry : snapshot)
        if (entry.isFree || entry.owner.IsAlive())
            cancelled |= entry.call(eventData);
    return cancelled;
}

} // namespace ZorvTools
