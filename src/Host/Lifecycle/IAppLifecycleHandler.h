#pragma once

namespace Pallix::ApplicationHost {

/// Hears each lifecycle state the application enters.
class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;
    virtual void OnAppLaunch() = 0;
    virtual void OnAppEnterForeground() = 0;
    virtual void OnAppBecomeActive() = 0;
    virtual void OnAppResignActive() = 0;
    virtual void OnAppEnterBackground() = 0;
    virtual void OnAppExit() = 0;
};

} // namespace Pallix::ApplicationHost
