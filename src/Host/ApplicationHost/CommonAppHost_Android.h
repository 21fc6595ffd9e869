#pragma once

#include "Host/ApplicationHost/CommonAppHost.h"
#include "Host/Lifecycle/AppLifecycleEventsHandler.h"
#include "Platform/Java/JavaBridge.h"

namespace Pallix::ApplicationHost {

/// The host on the phone: its native start runs the Java-side host and listens to its lifecycle.
class CommonAppHost_Android final : public CommonAppHost {
public:
    static constexpr std::string_view NativeHostClass = "io.pallix.foundation.apphost.AppHost";
    static constexpr std::string_view ListenerInterface = "io.pallix.foundation.apphost.AppLifecycleListener";

    /// Reports what Java tells of the lifecycle to the dispatcher. A report that repeats or contradicts where the
    /// machine already is (foreground while active, anything but exit after the exit) is ignored.
    class AppLifecycleListener final : public JavaProxy {
    public:
        explicit AppLifecycleListener(AppLifecycleDispatcher& dispatcher);

        /// Throws JavaError for a method the interface does not have, and whatever the move throws.
        JavaValue Invoke(std::string_view method, std::span<const JavaValue> args) override;

        void OnLaunch();
        void OnEnterForeground();
        void OnBecomeActive();
        void OnResignActive();
        void OnEnterBackground();
        void OnExit();

    private:
        bool StateIsOneOf(std::initializer_list<AppLifecycleState> states) const;
        void Report(AppLifecycleState state);

        AppLifecycleDispatcher& _dispatcher;
    };

    /// Throws JavaError when the Java side has no host class.
    explicit CommonAppHost_Android(AppHostParts parts);

    const JavaClass& NativeHost() const { return _nativeHost; }
    AppLifecycleListener& Listener() const { return *_listener; }
    AppLifecycleEventsHandler& EventsHandler() const { return *_eventsHandler; }

protected:
    /// Calls "run" and "addAppLifecycleListener" on the Java host, then takes the engine's first view of the
    /// lifecycle; completes within the call.
    Quib::Task<> RunNativeAsync(Quib::CancellationToken token) override;

private:
    JavaClass _nativeHost;
    std::unique_ptr<AppLifecycleListener> _listener;
    std::unique_ptr<AppLifecycleEventsHandler> _eventsHandler;
};

} // namespace Pallix::ApplicationHost
