#pragma once

#include "Engine/Core/Object.h"
#include "Host/Lifecycle/AppLifecycleDispatcher.h"

namespace Pallix {
class IAppHost;
}

namespace Pallix::ApplicationHost {

class AppLifecyclePreEventsHandler;
class AppLifecyclePostEventsHandler;

/// Reports the engine's own view of the lifecycle to the dispatcher: a resume (heard before any other component)
/// makes the application active, a pause (heard after every other component) sends it to the background, and
/// quitting, or the end of the host's objects, is the exit.
class AppLifecycleEventsHandler final : public Object {
public:
    /// Puts one pre and one post handler component under the host's object.
    AppLifecycleEventsHandler(IAppHost& host, AppLifecycleDispatcher& dispatcher);

    /// When set, the first state report of InitState is not allowed to throw.
    bool SuppressStateChangingException() const { return _suppressStateChangingException; }
    void SetSuppressStateChangingException(bool suppress) { _suppressStateChangingException = suppress; }

    /// The first report, from the application's focus, unless a pause or resume was reported first.
    void InitState();

    AppLifecycleState State() const { return _state; }

private:
    void OnPrePause(bool paused);
    void OnPostPause(bool paused);
    void OnPostExit();
    void Report(AppLifecycleState state, bool suppressExceptions);

    AppLifecycleDispatcher& _dispatcher;
    Ref<AppLifecyclePreEventsHandler> _pre;
    Ref<AppLifecyclePostEventsHandler> _post;
    AppLifecycleState _state = AppLifecycleState::None;
    bool _suppressStateChangingException = false;
};

} // namespace Pallix::ApplicationHost
