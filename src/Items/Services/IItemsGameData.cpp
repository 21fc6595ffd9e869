/*
 * Keeps the handed-in game data in a run-scoped slot, without owning it, and offers a lenient and
 * a strict way to read it.
 */
#include "Items/Services/IItemsGameData.h"

#include "Engine/Core/RunState.h"

#include <stdexcept>

namespace {

RunStatic<IItemsGameData*>& Slot() {
    static RunStatic<IItemsGameData*> slot;
    return slot;
}

} // namespace

IItemsGameData* IItemsGameData::Current() {
    return *Slot();
}

// Goes through Current, so both ways of reading see the same slot; use this one where carrying on
// without data isn't acceptable.
IItemsGameData& IItemsGameData::Required() {
    if (IItemsGameData* data = Current())
        return *data;
    throw std::logic_error("no game data is set up for goods to read or store their availability in");
}

void IItemsGameData::SetCurrent(IItemsGameData* data) {
    *Slot() = data;
}
