#include "Host/ApplicationHost/CommonAppHost_Android.h"

#include <algorithm>

#include <fmt/format.h>

namespace Pallix::ApplicationHost {

namespace {

/// The flags the Java host takes with a listener.
constexpr std::int32_t ListenerFlags = 2;

} // namespace

CommonAppHost_Android::AppLifecycleListener::AppLifecycleListener(AppLifecycleDispatcher& dispatcher)
    : JavaProxy(std::string(ListenerInterface)), _dispatcher(dispatcher) {}

JavaValue CommonAppHost_Android::AppLifecycleListener::Invoke(std::string_view method, std::span<const JavaValue>) {
    if (method == "onLaunch")
        OnLaunch();
    else if (method == "onEnterForeground")
        OnEnterForeground();
    else if (method == "onBecomeActive")
        OnBecomeActive();
    else if (method == "onResignActive")
        OnResignActive();
    else if (method == "onEnterBackground")
        OnEnterBackground();
    else if (method == "onExit")
        OnExit();
    else
        throw JavaError(fmt::format("{} has no method {}", InterfaceName(), method));
    return {};
}

void CommonAppHost_Android::AppLifecycleListener::OnLaunch() {
    Report(AppLifecycleState::Launch);
}

void CommonAppHost_Android::AppLifecycleListener::OnEnterForeground() {
    using enum AppLifecycleState;
    if (!StateIsOneOf({EnterForeground, BecomeActive, ResignActive, Exit}))
        Report(EnterForeground);
}

void CommonAppHost_Android::AppLifecycleListener::OnBecomeActive() {
    using enum AppLifecycleState;
    if (!StateIsOneOf({BecomeActive, EnterBackground, Exit}))
        Report(BecomeActive);
}

void CommonAppHost_Android::AppLifecycleListener::OnResignActive() {
    using enum AppLifecycleState;
    if (!StateIsOneOf({ResignActive, EnterBackground, Exit}))
        Report(ResignActive);
}

void CommonAppHost_Android::AppLifecycleListener::OnEnterBackground() {
    if (!StateIsOneOf({AppLifecycleState::Exit}))
        Report(AppLifecycleState::EnterBackground);
}

void CommonAppHost_Android::AppLifecycleListener::OnExit() {
    Report(AppLifecycleState::Exit);
}

bool CommonAppHost_Android::AppLifecycleListener::StateIsOneOf(std::initializer_list<AppLifecycleState> states) const {
    return std::find(states.begin(), states.end(), _dispatcher.State()) != states.end();
}

void CommonAppHost_Android::AppLifecycleListener::Report(AppLifecycleState state) {
    _dispatcher.SetNativeState(state, false);
}

CommonAppHost_Android::CommonAppHost_Android(AppHostParts parts)
    : CommonAppHost(parts), _nativeHost(JavaClass::Find(NativeHostClass)),
      _listener(std::make_unique<AppLifecycleListener>(*parts.dispatcher)),
      _eventsHandler(std::make_unique<AppLifecycleEventsHandler>(*this, *parts.dispatcher)) {}

Quib::Task<> CommonAppHost_Android::RunNativeAsync(Quib::CancellationToken) {
    _nativeHost.CallStatic("run");
    _nativeHost.CallStatic("addAppLifecycleListener", Ref<JavaProxy>(_listener.get()), true, ListenerFlags);
    _eventsHandler->SetSuppressStateChangingException(true);
    _eventsHandler->InitState();
    return Quib::Task<>::Completed();
}

} // namespace Pallix::ApplicationHost
