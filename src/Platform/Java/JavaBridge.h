#pragma once

#include "Engine/Scene/World.h"
#include "Platform/Java/JavaAppHost.h"
#include "Platform/Java/JavaProxy.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One static call that the game made into Java.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> args;

    /// As Java source would show it: `com.custom.tools.VibrationManager.playVibration(35L, 200, false)`.
    std::string Text() const;
};

/// The phone's Java side, standing in on the desktop: a table of named classes whose static methods the game calls,
/// with the calls recorded. It holds the application host, whose lifecycle the window drives, and the vibration
/// class, which only records. One per world; calls are made on the game's thread.
class JavaBridge : public WorldSystem {
public:
    static constexpr std::string_view VibrationClass = "com.custom.tools.VibrationManager";
    /// The most recent calls kept in the record; older ones are dropped.
    static constexpr size_t RecordLength = 256;

    /// What a static method does with its checked arguments; its result goes back to the caller.
    using Body = std::function<JavaValue(std::span<const JavaValue> args)>;

    JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    /// Adds the bridge to the world and gives it.
    static JavaBridge& Install(World& world);
    /// The current world's bridge; throws std::logic_error when none was installed.
    static JavaBridge& Current();

    bool HasClass(std::string_view className) const;
    /// Calls a static method; throws JavaError for an unknown class or method and for arguments that do not match
    /// the method's parameters in number and kind. Also throws whatever the method throws.
    JavaValue CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> args = {});
    /// Adds or replaces a static method of a class, creating the class.
    void AddMethod(std::string_view className, std::string_view method, std::vector<JavaKind> parameters, Body body);

    /// The calls made so far, oldest first, at most RecordLength of them; failed calls are recorded too.
    const std::deque<JavaCall>& Calls() const { return _calls; }

    /// The application host; the application reports its window's focus, minimising and closing to it.
    JavaAppHost& AppHost() { return _appHost; }

    /// The world is ending: the host exits if the application did not say so first.
    void OnQuit() override;

private:
    struct Method {
        std::vector<JavaKind> parameters;
        Body body;
    };

    std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> _classes;
    std::deque<JavaCall> _calls;
    JavaAppHost _appHost;
};

/// A handle of a Java class for static calls through the current world's bridge.
class JavaClass {
public:
    /// The named class; throws JavaError when the Java side has no such class.
    static JavaClass Find(std::string_view className);

    const std::string& Name() const { return _name; }

    /// Calls a static method of the class; see JavaBridge::CallStatic.
    template <class... Args>
    JavaValue CallStatic(std::string_view method, Args&&... args) const {
        return JavaBridge::Current().CallStatic(_name, method, {JavaValue(std::forward<Args>(args))...});
    }

private:
    explicit JavaClass(std::string name) : _name(std::move(name)) {}

    std::string _name;
};
