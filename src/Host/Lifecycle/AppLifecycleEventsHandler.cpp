/*
 * Turns engine pause, resume and quit events into lifecycle states for the dispatcher. The
 * constructor creates two components under the host's object and subscribes to their events; the
 * callbacks and InitState go through Report, which stores the state and passes it on.
 */
#include "Host/Lifecycle/AppLifecycleEventsHandler.h"

#include "Host/ApplicationHost/AppHostObjectExtensions.h"
#include "Host/ApplicationHost/IAppHost.h"
#include "Host/Lifecycle/AppLifecyclePostEventsHandler.h"
#include "Host/Lifecycle/AppLifecyclePreEventsHandler.h"
#include "Platform/Java/JavaBridge.h"

namespace Pallix::ApplicationHost {

namespace {

/// The phone's window focus; without the Java side there is no window to have it.
bool ApplicationHasFocus() {
    // The world is tested first because World::Current is used only once one exists.
    if (!World::Exists() || !World::Current().GetSystem<JavaBridge>())
        return false;
    JavaAppHost& window = JavaBridge::Current().AppHost();
    return window.HasFocus() && !window.IsMinimised();
}

} // namespace

AppLifecycleEventsHandler::AppLifecycleEventsHandler(IAppHost& host, AppLifecycleDispatcher& dispatcher)
    : _dispatcher(dispatcher) {
    auto& pre = CreateChild<AppLifecyclePreEventsHandler>(host.HostObject());
    auto& post = CreateChild<AppLifecyclePostEventsHandler>(host.HostObject());
    _pre = &pre;
    _post = &post;
    pre.AppPause.Add(this, &AppLifecycleEventsHandler::OnPrePause);
    post.AppPause.Add(this, &AppLifecycleEventsHandler::OnPostPause);
    post.AppExit.Add(this, &AppLifecycleEventsHandler::OnPostExit);
}

void AppLifecycleEventsHandler::InitState() {
    // A state other than None means that a pause, resume or exit has already reported, and the
    // guess from focus must not overwrite it.
    if (_state != AppLifecycleState::None)
        return;
    Report(ApplicationHasFocus() ? AppLifecycleState::BecomeActive : AppLifecycleState::Launch,
           _suppressStateChangingException);
}

// Ignores the pause half, which OnPostPause reports, so the two never report the same change
// twice.
void AppLifecycleEventsHandler::OnPrePause(bool paused) {
    if (!paused)
        Report(AppLifecycleState::BecomeActive, false);
}

void AppLifecycleEventsHandler::OnPostPause(bool paused) {
    if (paused)
        Report(AppLifecycleState::EnterBackground, false);
}

void AppLifecycleEventsHandler::OnPostExit() {
    Report(AppLifecycleState::Exit, false);
}

void AppLifecycleEventsHandler::Report(AppLifecycleState state, bool suppressExceptions) {
    // Stored before the dispatcher is called, so State() already gives the new value during that
    // call, and keeps it if the call throws.
    _state = state;
    _dispatcher.SetNativeState(state, suppressExceptions);
}

} // namespace Pallix::ApplicationHost
