/*
 * Keeps the current announcer as a plain pointer in a run-scoped slot; the slot takes no
 * ownership.
 */
#include "Items/Services/IEmojiAnnouncer.h"

#include "Engine/Core/RunState.h"

namespace {

// A function-local static is built on first use, so callers don't depend on the initialisation
// order of other files.
RunStatic<IEmojiAnnouncer*>& Slot() {
    static RunStatic<IEmojiAnnouncer*> slot;
    return slot;
}

} // namespace

IEmojiAnnouncer* IEmojiAnnouncer::Current() {
    return *Slot();
}

void IEmojiAnnouncer::SetCurrent(IEmojiAnnouncer* announcer) {
    *Slot() = announcer;
}
