/*
 * Shares one pause flow through a plain pointer; nothing here deletes it, so its owner must.
 */
#include "UI/Hud/IHudPauseFlow.h"

#include "Engine/Core/RunState.h"

namespace {

RunStatic<IHudPauseFlow*>& Slot() {
    static RunStatic<IHudPauseFlow*> slot;
    return slot;
}

} // namespace

IHudPauseFlow* IHudPauseFlow::Current() {
    return *Slot();
}

void IHudPauseFlow::SetCurrent(IHudPauseFlow* flow) {
    *Slot() = flow;
}
