#pragma once

#include "Platform/Java/JavaProxy.h"

#include <string_view>
#include <vector>

/// The Java-side application host of the phone, standing in on the desktop. It calls its lifecycle listeners as the
/// window gains and loses focus, is minimised and restored, and closes. The application reports those window events
/// here; the game reaches the host only through the Java bridge's static calls.
///
/// A listener hears a launch at most once, only when it registers, and nothing at all once the host has exited.
class JavaAppHost {
public:
    static constexpr std::string_view ClassName = "io.pallix.foundation.apphost.AppHost";
    static constexpr std::string_view ListenerInterface = "io.pallix.foundation.apphost.AppLifecycleListener";

    /// The window gained (true) or lost (false) the keyboard focus.
    void OnFocus(bool focused);
    /// The window was minimised (true) or restored (false).
    void OnMinimised(bool minimised);
    /// The application is closing; the listeners hear the exit and nothing after it. Later calls do nothing.
    void OnQuit();

    /// Focus as last reported; a window starts focused.
    bool HasFocus() const { return _focused; }
    /// Whether the window is minimised, as last reported.
    bool IsMinimised() const { return _minimised; }
    /// Whether the application has closed; the listeners hear nothing more.
    bool HasQuit() const { return _quit; }
    /// Whether the game has made the static call "run".
    bool IsRunning() const { return _running; }

    /// The static method "run": marks the host as running; nothing else.
    void Run();
    /// The static method "addAppLifecycleListener" (listener, catch up, flags). With catch up the listener first
    /// hears the launch and then the way up to the current state. The flags are accepted and not interpreted. A
    /// listener already registered is refused with a warning, so that it never hears a second launch.
    void AddLifecycleListener(Ref<JavaProxy> listener, bool catchUp, std::int32_t flags);

private:
    /// How far up the application is, as the listeners last heard it.
    enum class Phase { Background, Visible, Active, Exited };

    Phase CurrentPhase() const;
    void MoveTo(Phase from, Phase to);
    void Tell(const std::vector<Ref<JavaProxy>>& listeners, std::string_view method);

    std::vector<Ref<JavaProxy>> _listeners;
    bool _focused = true;
    bool _minimised = false;
    bool _quit = false;
    bool _running = false;
};
