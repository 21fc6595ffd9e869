#pragma once

#include "Engine/Core/Event.h"
#include "Host/Lifecycle/AppLifecycleState.h"
#include "Host/Lifecycle/IAppLifecycleHandler.h"

#include <vector>

namespace Pallix::ApplicationHost {

/// The application's lifecycle as one state machine. Until the host has started, reports only record the
/// platform's state; at launch the machine moves there, and from then on every report moves it at once, through
/// each state on the legal way. Each state entered is told to the handlers: in order for the states that bring
/// the application up, in reverse order for those that take it down. A handler that throws is logged and the
/// others are still told.
class AppLifecycleDispatcher final : public IAppLifecycleHandler {
public:
    AppLifecycleDispatcher();
    AppLifecycleDispatcher(const AppLifecycleDispatcher&) = delete;
    AppLifecycleDispatcher& operator=(const AppLifecycleDispatcher&) = delete;

    /// What the dispatcher's own handler calls for each state; empty ones do nothing.
    Callback<> AppLaunch;
    Callback<> AppEnterForeground;
    Callback<> AppBecomeActive;
    Callback<> AppResignActive;
    Callback<> AppEnterBackground;
    Callback<> AppExit;

    /// Registers a handler, which must stay alive until removed; lower orders hear first, ties in registration
    /// order. Added during a broadcast, it joins when the broadcast ends. With syncState, a handler added after
    /// launch hears at once the way up to the current state. Throws ArgumentError for a handler already added.
    void AddHandler(IAppLifecycleHandler& handler, int order, bool syncState);
    /// Unregisters a handler; during a broadcast it hears nothing more and leaves when the broadcast ends.
    void RemoveHandler(IAppLifecycleHandler& handler);

    /// Moves towards the state. A move with no legal way throws InvalidOperationError unless suppressExceptions;
    /// states entered on the way stay entered. Some requests end quietly short of the target (a pause before the
    /// foreground, an exit before the launch).
    void SetState(AppLifecycleState state, bool suppressExceptions);
    /// Records the platform's state, and moves there once launched.
    void SetNativeState(AppLifecycleState state, bool suppressExceptions);
    /// Marks the host started and moves to the recorded platform state (to Launch when none was recorded).
    void SetAppHostLaunched();

    AppLifecycleState State() const { return _state; }
    AppLifecycleState NativeState() const { return _nativeState; }
    bool IsLaunched() const { return _launched; }

    void OnAppLaunch() override { AppLaunch(); }
    void OnAppEnterForeground() override { AppEnterForeground(); }
    void OnAppBecomeActive() override { AppBecomeActive(); }
    void OnAppResignActive() override { AppResignActive(); }
    void OnAppEnterBackground() override { AppEnterBackground(); }
    void OnAppExit() override { AppExit(); }

private:
    struct Item {
        IAppLifecycleHandler* handler;
        int order;
        int instanceIndex;
    };
    using Operation = void (IAppLifecycleHandler::*)();

    void EnterState(AppLifecycleState state);
    void Broadcast(bool forward, Operation operation, const char* name);
    void ApplyDeferredChanges();
    bool IsPendingRemoval(const IAppLifecycleHandler* handler) const;

    std::vector<Item> _items;
    std::vector<Item> _itemsToAdd;
    std::vector<IAppLifecycleHandler*> _handlersToRemove;
    int _counter = 0;
    bool _sorted = true;
    /// Nested broadcasts (a handler moving the state) count up; the list changes only when the outermost ends.
    int _broadcastDepth = 0;
    bool _launched = false;
    AppLifecycleState _state = AppLifecycleState::None;
    AppLifecycleState _nativeState = AppLifecycleState::None;
};

} // namespace Pallix::ApplicationHost
