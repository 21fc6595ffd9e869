#pragma once

#include "Engine/Scene/Component.h"

namespace Pallix::ApplicationHost {

/// Hears the engine's pause and resume before the other components do; lives under the host's object.
class AppLifecyclePreEventsHandler : public Component {
public:
    static constexpr int ExecutionOrder = -10000;

    /// The application paused (true) or resumed (false).
    Event<bool> AppPause;
    /// The application quits, or this object is destroyed.
    Event<> AppExit;

protected:
    void OnPause(bool paused) override { AppPause.Raise(paused); }
    void OnQuit() override { AppExit.Raise(); }
    void OnDestroy() override { AppExit.Raise(); }
};

} // namespace Pallix::ApplicationHost
