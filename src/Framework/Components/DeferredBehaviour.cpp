/*
 * Records the engine's latest lifecycle call for each component and runs the matching Deferred
 * hook at once when the hold is off. Components created during the hold wait in a shared queue,
 * and releasing it replays the hooks that their recorded state calls for.
 */
#include "Framework/Components/DeferredBehaviour.h"

#include "Engine/Core/RunState.h"

#include <deque>

namespace ZorvTools {

REGISTER_COMPONENT(DeferredBehaviour, Component);

namespace {

struct Hold {
    bool deferred = true;
    std::deque<Ref<DeferredBehaviour>> pending; ///< in the order they were created
};

RunStatic<Hold>& TheHold() {
    static RunStatic<Hold> hold;
    return hold;
}

} // namespace

void DeferredBehaviour::SetDeferredFlag() {
    TheHold()->deferred = true;
}

void DeferredBehaviour::InvokeDeferredEvents() {
    Hold& hold = *TheHold();
    // Cleared before the loop so that a component created by a replayed hook runs its own hooks
    // directly instead of joining the queue.
    hold.deferred = false;
    while (!hold.pending.empty()) {
        Ref<DeferredBehaviour> next = hold.pending.front();
        // Taken off before the call, so a hook that releases the hold again cannot replay the same
        // entry.
        hold.pending.pop_front();
        if (DeferredBehaviour* component = next.Get())
            component->CatchUp();
    }
}

bool DeferredBehaviour::IsDeferred() {
    return TheHold()->deferred;
}

void DeferredBehaviour::OnCreate() {
    _state = State::Created;
    if (IsDeferred())
        TheHold()->pending.emplace_back(this);
    else
        DeferredAwake();
}

void DeferredBehaviour::OnEnable() {
    _state = State::Enabled;
    if (!IsDeferred())
        DeferredOnEnable();
}

void DeferredBehaviour::OnStart() {
    _state = State::Started;
    if (IsDeferred())
        return;
    DeferredStart();
    _startCalled = true;
}

void DeferredBehaviour::OnUpdate() {
    // Depends on DeferredStart having run, not on the hold, so a started component keeps updating
    // when the hold is set again.
    if (_startCalled)
        DeferredUpdate();
}

void DeferredBehaviour::OnDisable() {
    _state = State::Disabled;
    if (!IsDeferred())
        DeferredOnDisable();
}

void DeferredBehaviour::OnDestroy() {
    _state = State::Destroyed;
    if (!IsDeferred())
        DeferredOnDestroy();
}

void DeferredBehaviour::CatchUp() {
    if (_state == State::None || _state == State::Destroyed)
        return;
    DeferredAwake();
    // A component last disabled gets only DeferredAwake; the enable and disable it missed cancel
    // out. One last enabled also gets DeferredOnEnable, and its start comes from the engine later.
    if (_state == State::Created || _state == State::Disabled)
        return;
    DeferredOnEnable();
    if (_state == State::Started) {
        DeferredStart();
        _startCalled = true;
    }
}

} // namespace ZorvTools
