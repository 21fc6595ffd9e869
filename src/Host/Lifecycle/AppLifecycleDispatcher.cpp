/*
 * Moves the application between lifecycle states one legal step at a time and tells the registered
 * handlers about each state entered. SetState asks NextStep for the next state, EnterState records
 * it and chooses the callback and direction, and Broadcast calls the handlers. Handlers may add or
 * remove handlers or move the state while being told; list changes are then held back until the
 * outermost broadcast has finished.
 */
#include "Host/Lifecycle/AppLifecycleDispatcher.h"

#include "Engine/System/Log.h"
#include "Host/Errors.h"
#include "Host/TypeNameHelper.h"

#include <algorithm>

namespace Pallix::ApplicationHost {

namespace {

using State = AppLifecycleState;

/// One step of a move: a state to enter, or the end of the move, quiet or failed.
struct Step {
    enum class Kind { Enter, Stop, Fail } kind;
    State state = State::None;
};

constexpr Step Enter(State state) {
    return {Step::Kind::Enter, state};
}
constexpr Step Stop{Step::Kind::Stop};
constexpr Step Fail{Step::Kind::Fail};

// Compares enumerator values, so reordering AppLifecycleState would change which moves are legal.
bool Between(State state, State first, State last) {
    return state >= first && state <= last;
}

// Gives only the next step, and SetState calls it until the target is reached. From None to
// BecomeActive the steps are Launch, EnterForeground and BecomeActive.
Step NextStep(State current, State target) {
    switch (current) {
    case State::None:
        return Between(target, State::Launch, State::EnterBackground) ? Enter(State::Launch) : Stop;
    case State::Launch:
        if (Between(target, State::EnterForeground, State::ResignActive))
            return Enter(State::EnterForeground);
        if (target == State::EnterBackground)
            return Stop;
        return target == State::Exit ? Enter(State::Exit) : Fail;
    case State::EnterForeground:
        if (target == State::BecomeActive)
            return Enter(State::BecomeActive);
        // An application that was never active cannot resign, so a request for ResignActive made
        // in Launch enters EnterForeground and rests there.
        if (target == State::ResignActive)
            return Stop;
        return target == State::EnterBackground || target == State::Exit ? Enter(State::EnterBackground) : Fail;
    case State::BecomeActive:
        // There is no direct way back to EnterForeground: the move runs through ResignActive and
        // EnterBackground first, so handlers hear the whole round.
        return target == State::EnterForeground || Between(target, State::ResignActive, State::Exit)
                   ? Enter(State::ResignActive)
                   : Fail;
    case State::ResignActive:
        if (target == State::BecomeActive)
            return Enter(State::BecomeActive);
        return target == State::EnterForeground || target == State::EnterBackground || target == State::Exit
                   ? Enter(State::EnterBackground)
                   : Fail;
    case State::EnterBackground:
        if (target == State::EnterForeground || target == State::BecomeActive)
            return Enter(State::EnterForeground);
        if (target == State::ResignActive)
            return Stop;
        return target == State::Exit ? Enter(State::Exit) : Fail;
    case State::Exit:
        // Exit is final. Asking for Exit again does not get here, since SetState has nothing to do
        // when the states are equal.
        return Fail;
    }
    return Fail;
}

} // namespace

AppLifecycleDispatcher::AppLifecycleDispatcher() {
    // The first registration gets index 0, so of the handlers with order 0 the dispatcher's own
    // callbacks run first on the way up and last on the way down. Negative orders run before them
    // on the way up.
    AddHandler(*this, 0, false);
}

void AppLifecycleDispatcher::AddHandler(IAppLifecycleHandler& handler, int order, bool syncState) {
    auto same = [&](const Item& item) { return item.handler == &handler; };
    // Both lists count. A handler removed during a broadcast stays in _items until it ends, so
    // adding it again before then throws as well.
    if (std::any_of(_items.begin(), _items.end(), same) || std::any_of(_itemsToAdd.begin(), _itemsToAdd.end(), same))
        throw ArgumentError("Cannot add the same handler multiple times (Type = " +
                                TypeNameHelper::GetTypeDisplayName(typeid(handler)) + ").",
                            "handler");
    Item item{&handler, order, _counter++};
    if (_broadcastDepth > 0) {
        _itemsToAdd.push_back(item);
    } else {
        _items.push_back(item);
        _sorted = false;
    }
    // The handler is called directly, outside any broadcast. In ResignActive it hears launch and
    // foreground but not active; in EnterBackground it hears launch only.
    if (syncState && _launched && Between(_state, State::Launch, State::EnterBackground)) {
        handler.OnAppLaunch();
        if (Between(_state, State::EnterForeground, State::ResignActive))
            handler.OnAppEnterForeground();
        if (_state == State::BecomeActive)
            handler.OnAppBecomeActive();
    }
}

void AppLifecycleDispatcher::RemoveHandler(IAppLifecycleHandler& handler) {
    std::erase_if(_itemsToAdd, [&](const Item& item) { return item.handler == &handler; });
    if (_broadcastDepth > 0) {
        if (!IsPendingRemoval(&handler))
            _handlersToRemove.push_back(&handler);
        return;
    }
    std::erase_if(_items, [&](const Item& item) { return item.handler == &handler; });
}

void AppLifecycleDispatcher::SetState(AppLifecycleState state, bool suppressExceptions) {
    // _state is read afresh on each pass because a handler told by EnterState may move it too.
    // This call then carries on from wherever that left it.
    while (_state != state) {
        Step step = NextStep(_state, state);
        if (step.kind == Step::Kind::Stop)
            return;
        if (step.kind == Step::Kind::Fail) {
            if (suppressExceptions)
                return;
            throw InvalidOperationError("Failed to switch state from " + ToString(_state) + " to " + ToString(state));
        }
        EnterState(step.state);
    }
}

void AppLifecycleDispatcher::SetNativeState(AppLifecycleState state, bool suppressExceptions) {
    _nativeState = state;
    if (_launched)
        SetState(state, suppressExceptions);
}

void AppLifecycleDispatcher::SetAppHostLaunched() {
    // Set before the move, so a platform state reported by a handler during launch takes effect at
    // once and is not merely recorded.
    _launched = true;
    bool recorded = _nativeState != State::None && _nativeState != State::Launch;
    SetState(recorded ? _nativeState : State::Launch, false);
}

void AppLifecycleDispatcher::EnterState(AppLifecycleState state) {
    if (!Between(state, State::None, State::Exit))
        throw NotImplementedError("Invalid state " + ToString(state));
    // Stored before the broadcast, so handlers reading State() see the new state and a nested move
    // starts from it.
    _state = state;
    switch (state) {
    case State::None:
        return;
    case State::Launch:
        return Broadcast(true, &IAppLifecycleHandler::OnAppLaunch, "OnAppLaunch");
    case State::EnterForeground:
        return Broadcast(true, &IAppLifecycleHandler::OnAppEnterForeground, "OnAppEnterForeground");
    case State::BecomeActive:
        return Broadcast(true, &IAppLifecycleHandler::OnAppBecomeActive, "OnAppBecomeActive");
    case State::ResignActive:
        return Broadcast(false, &IAppLifecycleHandler::OnAppResignActive, "OnAppResignActive");
    case State::EnterBackground:
        return Broadcast(false, &IAppLifecycleHandler::OnAppEnterBackground, "OnAppEnterBackground");
    case State::Exit:
        return Broadcast(false, &IAppLifecycleHandler::OnAppExit, "OnAppExit");
    }
}

void AppLifecycleDispatcher::Broadcast(bool forward, Operation operation, const char* name) {
    // Sorting waits until a broadcast needs it. A nested broadcast finds _sorted already true, so
    // it cannot reorder the list under the outer loop's index.
    if (!_sorted) {
        std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.instanceIndex < b.instanceIndex;
        });
        _sorted = true;
    }
    ++_broadcastDepth;
    // Nothing changes the list while any broadcast runs, so indices stay valid through nested broadcasts.
    const size_t count = _items.size();
    for (size_t step = 0; step < count; ++step) {
        // With three handlers, a forward broadcast visits 0, 1, 2 and a backward one 2, 1, 0.
        IAppLifecycleHandler* handler = _items[forward ? step : count - 1 - step].handler;
        if (IsPendingRemoval(handler))
            continue;
        // No exception from a handler may leave the loop, or the depth would never return to zero
        // and held-back changes would never be applied.
        try {
            (handler->*operation)();
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("the lifecycle handler {} in {}",
                                              TypeNameHelper::GetTypeDisplayName(typeid(*handler)), name));
        } catch (...) {
            Log::Error("the lifecycle handler {} failed in {}", TypeNameHelper::GetTypeDisplayName(typeid(*handler)),
                       name);
        }
    }
    if (--_broadcastDepth == 0)
        ApplyDeferredChanges();
}

void AppLifecycleDispatcher::ApplyDeferredChanges() {
    // Removals must come before additions. A handler added, removed and added again within one
    // broadcast is in both lists, and the other order would drop it.
    if (!_handlersToRemove.empty()) {
        std::erase_if(_items, [&](const Item& item) { return IsPendingRemoval(item.handler); });
        _handlersToRemove.clear();
    }
    if (!_itemsToAdd.empty()) {
        _items.insert(_items.end(), _itemsToAdd.begin(), _itemsToAdd.end());
        _itemsToAdd.clear();
        _sorted = false;
    }
}

bool AppLifecycleDispatcher::IsPendingRemoval(const IAppLifecycleHandler* handler) const {
    return std::find(_handlersToRemove.begin(), _handlersToRemove.end(), handler) != _handlersToRemove.end();
}

} // namespace Pallix::ApplicationHost
