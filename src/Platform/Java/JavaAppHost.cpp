/*
 * Turns the window's focus, minimise and quit reports into the lifecycle calls that registered
 * Java listeners hear. Three flags combine into one phase; each report reads the phase, changes
 * its flag and hands the old and new phases to MoveTo, which picks the steps between them for Tell
 * to deliver. Quitting is final: once that flag is set, the reports return at once and no step but
 * the exit is told.
 */
#include "Platform/Java/JavaAppHost.h"

#include "Engine/System/Log.h"

#include <algorithm>

void JavaAppHost::OnFocus(bool focused) {
    if (_quit || focused == _focused)
        return;
    // The phase is worked out from the flags, so it has to be read before the flag changes. A
    // minimised window that loses focus is in Background both before and after, and its listeners
    // hear nothing.
    Phase before = CurrentPhase();
    _focused = focused;
    MoveTo(before, CurrentPhase());
}

void JavaAppHost::OnMinimised(bool minimised) {
    if (_quit || minimised == _minimised)
        return;
    Phase before = CurrentPhase();
    _minimised = minimised;
    MoveTo(before, CurrentPhase());
}

void JavaAppHost::OnQuit() {
    if (_quit)
        return;
    Phase before = CurrentPhase();
    // Set before the listeners are told, so a listener that quits from inside a call stops the
    // remaining steps of the move in progress, and a second quit returns at once.
    _quit = true;
    MoveTo(before, Phase::Exited);
}

void JavaAppHost::Run() {
    _running = true;
}

void JavaAppHost::AddLifecycleListener(Ref<JavaProxy> listener, bool catchUp, std::int32_t) {
    if (!listener)
        throw JavaError("addAppLifecycleListener: the listener is null");
    if (listener->InterfaceName() != ListenerInterface)
        throw JavaError(fmt::format("addAppLifecycleListener: {} does not implement {}", listener->InterfaceName(),
                                    ListenerInterface));
    // Listeners that are gone leave empty references behind; they are dropped here so the list
    // does not grow with them.
    std::erase_if(_listeners, [](const Ref<JavaProxy>& known) { return !known; });
    if (std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) {
        Log::Warning("the Java application host refused a lifecycle listener that was already registered");
        return;
    }
    _listeners.push_back(listener);
    Phase now = CurrentPhase();
    if (!catchUp || now == Phase::Exited)
        return;
    // Only the newcomer is told, since the others have already heard these steps. An active
    // application gives it all three calls, a visible but unfocused one the first two, a minimised
    // one only onLaunch.
    const std::vector<Ref<JavaProxy>> one{listener};
    Tell(one, "onLaunch");
    if (now != Phase::Background)
        Tell(one, "onEnterForeground");
    if (now == Phase::Active)
        Tell(one, "onBecomeActive");
}

// Quit outranks minimised, and minimised outranks focus: a window reported as both minimised and
// focused is in Background.
JavaAppHost::Phase JavaAppHost::CurrentPhase() const {
    if (_quit)
        return Phase::Exited;
    if (_minimised)
        return Phase::Background;
    return _focused ? Phase::Active : Phase::Visible;
}

// Steps down come before steps up, and a jump over Visible tells both steps. Active to Background
// gives onResignActive, then onEnterBackground; Background to Active gives onEnterForeground, then
// onBecomeActive. An exit is told alone, without the steps down.
void JavaAppHost::MoveTo(Phase from, Phase to) {
    if (from == to)
        return;
    // A listener may register others while it is being told, so each step tells a copy of the list.
    const std::vector<Ref<JavaProxy>> listeners = _listeners;
    if (to == Phase::Exited) {
        Tell(listeners, "onExit");
        return;
    }
    if (from == Phase::Active)
        Tell(listeners, "onResignActive");
    if (to == Phase::Background) {
        Tell(listeners, "onEnterBackground");
        return;
    }
    if (from == Phase::Background)
        Tell(listeners, "onEnterForeground");
    if (to == Phase::Active)
        Tell(listeners, "onBecomeActive");
}

void JavaAppHost::Tell(const std::vector<Ref<JavaProxy>>& listeners, std::string_view method) {
    for (const Ref<JavaProxy>& listener : listeners) {
        // A listener may quit the application while it is told something; after that only the exit is told.
        if (_quit && method != "onExit")
            return;
        JavaProxy* proxy = listener.Get();
        if (!proxy)
            continue;
        // A listener's exception is logged here, so the listeners after it still hear the step.
        try {
            proxy->Invoke(method, {});
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("the Java lifecycle listener's {}", method));
        }
    }
}
