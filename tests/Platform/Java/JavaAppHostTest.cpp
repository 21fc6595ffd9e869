/*
 * Drives the app host with window events and checks which lifecycle calls its listeners hear, and
 * in what order. A RecordingListener registers through the Java bridge or directly with a host,
 * and notes each method name as it arrives. The host turns focus, minimising and quitting into
 * launch, foreground, active and exit calls, and a late listener is caught up to the current
 * state. Once the exit has been told, nothing more may follow.
 */
#include "Platform/Java/JavaBridge.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Implements the lifecycle listener interface the way the game's host does, writing down what Java tells it.
class RecordingListener : public JavaProxy {
public:
    RecordingListener() : JavaProxy(std::string(JavaAppHost::ListenerInterface)) {}

    JavaValue Invoke(std::string_view method, std::span<const JavaValue>) override {
        // Noted before onCall runs, so a callback that quits or throws still leaves its own call
        // on record, and in the right place: onResignActive, then the onExit it caused.
        heard.emplace_back(method);
        if (onCall)
            onCall(method);
        return {};
    }

    // Empties the record as it returns it, so the next check sees only what came after.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(std::string_view)> onCall;
};

} // namespace

class JavaAppHostTest : public TestWorld {
protected:
    void Register(RecordingListener& listener, bool catchUp = true) {
        JavaClass::Find(JavaAppHost::ClassName)
            .CallStatic("addAppLifecycleListener", Ref<JavaProxy>(&listener), catchUp, 2);
    }

    // Members are initialised in this order, and host is taken from bridge, so bridge has to stay
    // first.
    JavaBridge& bridge = JavaBridge::Install(world);
    JavaAppHost& host = bridge.AppHost();
};

TEST_F(JavaAppHostTest, TheWindowsLifeReachesAListenerWithOneLaunchAndNothingAfterTheExit) {
    RecordingListener listener;
    JavaClass::Find(JavaAppHost::ClassName).CallStatic("run");
    Register(listener);
    EXPECT_TRUE(host.IsRunning());
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onLaunch", "onEnterForeground", "onBecomeActive"));

    host.OnFocus(true);
    EXPECT_THAT(listener.TakeHeard(), IsEmpty()) << "focus the window already had";
    host.OnFocus(false);
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onResignActive"));
    // Focus was already lost, so only the background call is due; minimising a focused window
    // further down gives both calls.
    host.OnMinimised(true);
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onEnterBackground"));
    host.OnFocus(true);
    EXPECT_THAT(listener.TakeHeard(), IsEmpty()) << "focus while minimised waits for the restore";
    // The focus gained while minimised was remembered, so the restore brings foreground and active
    // together.
    host.OnMinimised(false);
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onEnterForeground", "onBecomeActive"));
    host.OnMinimised(true);
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onResignActive", "onEnterBackground"));
    host.OnMinimised(false);
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onEnterForeground", "onBecomeActive"));

    Register(listener);
    EXPECT_THAT(listener.TakeHeard(), IsEmpty()) << "a listener registered twice must not hear a second launch";

    // The window is active here, yet the exit comes alone, with no resign or background call
    // before it.
    host.OnQuit();
    EXPECT_THAT(listener.TakeHeard(), ElementsAre("onExit"));
    // Each way of changing state or quitting is tried again after the exit, including the end of
    // the world itself.
    host.OnMinimised(true);
    host.OnFocus(false);
    host.OnQuit();
    world.Quit();
    EXPECT_THAT(listener.TakeHeard(), IsEmpty());
}

TEST_F(JavaAppHostTest, ARegisteringListenerCatchesUpFromTheLaunchToTheWindowsState) {
    struct Case {
        // Rows give focused, minimised, catchUp and quit in that order, then the calls expected at
        // registration.
        const char* name;
        bool focused, minimised, catchUp, quit;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"focused", true, false, true, false, {"onLaunch", "onEnterForeground", "onBecomeActive"}},
        {"visible without focus", false, false, true, false, {"onLaunch", "onEnterForeground"}},
        {"minimised", true, true, true, false, {"onLaunch"}},
        {"without catching up", true, false, false, false, {}},
        {"after the exit", true, false, true, true, {}},
    };
    for (const Case& row : cases) {
        // A new host for each row keeps one row's exit from silencing the next. Its state is set
        // before the listener joins, so what is heard can only be the catching up.
        JavaAppHost fresh;
        fresh.OnFocus(row.focused);
        fresh.OnMinimised(row.minimised);
        if (row.quit)
            fresh.OnQuit();
        RecordingListener listener;
        fresh.AddLifecycleListener(&listener, row.catchUp, 2);
        EXPECT_EQ(listener.heard, row.heard) << row.name;
    }
}

TEST_F(JavaAppHostTest, AListenerThatQuitsOnResigningHearsTheExitAndNoPause) {
    RecordingListener quitter, other;
    Register(quitter);
    Register(other);
    quitter.TakeHeard();
    other.TakeHeard();
    // Set after the catch-up has been cleared, so the quit happens in the middle of the minimise
    // below.
    quitter.onCall = [&](std::string_view method) {
        if (method == "onResignActive")
            host.OnQuit();
    };

    // From an active window this would send onResignActive and then onEnterBackground. The first
    // listener quits during the former, so the exit goes out to both at once, and the rest of the
    // sequence is dropped: the second listener never hears of the resigning.
    host.OnMinimised(true);

    EXPECT_THAT(quitter.heard, ElementsAre("onResignActive", "onExit"));
    EXPECT_THAT(other.heard, ElementsAre("onExit"));
}

TEST_F(JavaAppHostTest, AFailingListenerIsLoggedAndAGoneOneIsSkipped) {
    RecordingListener failing, later;
    auto gone = std::make_unique<RecordingListener>();
    // Registered first, so the host meets the destroyed listener and then the throwing one before
    // it gets to the last.
    Register(*gone);
    Register(failing);
    Register(later);
    gone.reset();
    // Set only after registering, or the catch-up calls would throw as well.
    failing.onCall = [](std::string_view method) {
        throw std::logic_error(fmt::format("Failed to switch state on {}", method));
    };
    log.Expect("Failed to switch state on onResignActive");

    host.OnFocus(false);

    EXPECT_THAT(later.TakeHeard(), ElementsAre("onLaunch", "onEnterForeground", "onBecomeActive", "onResignActive"));
}

TEST_F(JavaAppHostTest, TheWorldsEndIsTheHostsExit) {
    RecordingListener listener;
    Register(listener);
    listener.TakeHeard();

    // The world's end already counts as the exit, so the host's own quit right after it adds no
    // second one.
    world.Quit();
    host.OnQuit();

    EXPECT_THAT(listener.heard, ElementsAre("onExit"));
}

TEST_F(JavaAppHostTest, TheHostRefusesAListenerOfAnotherInterface) {
    class Stranger : public JavaProxy {
    public:
        Stranger() : JavaProxy("io.pallix.foundation.interop.JniAction") {}
        JavaValue Invoke(std::string_view, std::span<const JavaValue>) override { return {}; }
    } stranger;

    // The proxy converts to the C++ parameter type without trouble, so the refusal has to come at
    // run time, from the interface name it was built with.
    EXPECT_THROW(JavaClass::Find(JavaAppHost::ClassName)
                     .CallStatic("addAppLifecycleListener", Ref<JavaProxy>(&stranger), true, 2),
                 JavaError);
}
