/*
 * Drives the Android application host with focus, minimise and quit events and checks which
 * lifecycle states its dispatcher announces. The fixture installs a Java bridge in the test world;
 * Start then builds a host, hooks a recording callback onto the dispatcher for every state and
 * runs it, and Take hands over what was heard since the last look. Window events go to the world
 * first and to the Java side second. Some tests skip the window and call the host's listener
 * directly, by Java method name or as C++ methods, to send reports out of the usual order.
 */
#include "Host/ApplicationHost/AppHost.h"
#include "Host/ApplicationHost/CommonAppHost_Android.h"
#include "Host/Errors.h"
#include "Platform/Java/JavaBridge.h"

#include "Support/TestWorld.h"

#include <string>
#include <vector>

using namespace Pallix;
using namespace Pallix::ApplicationHost;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Owns the callbacks that write down the states the game hears.
struct Hearing : Object {
    std::vector<std::string> states;

    // Emptying the list on each read makes an expectation see just the states heard since the
    // previous Take. Leave one Take out and the next comparison fails on the leftovers.
    std::vector<std::string> Take() { return std::exchange(states, {}); }
};

} // namespace

/// The host's lifecycle as the game's window drives it: the application reports focus and minimising both to the
/// world (pause) and to the phone's Java side, as the game's own event loop does.
class LifecycleFromWindowTest : public TestWorld {
protected:
    // Quits while host and hearing are still alive, because fixture members are destroyed only
    // after TearDown, so exit callbacks still have a list to write to. A test may have quit the
    // world itself, which makes this the second Quit.
    void TearDown() override {
        world.Quit();
        TestWorld::TearDown();
    }

    void Focus(bool focused) {
        world.SetFocused(focused);
        bridge.AppHost().OnFocus(focused);
    }
    void Minimise(bool minimised) {
        world.SetPaused(minimised);
        bridge.AppHost().OnMinimised(minimised);
    }
    /// Builds and runs the host, listening to the states it enters.
    CommonAppHost_Android& Start() {
        auto builder = AppHost::CreateDefault();
        host = std::dynamic_pointer_cast<CommonAppHost_Android>(builder->Build());
        AppLifecycleDispatcher& dispatcher = host->LifecycleDispatcher();
        // The lambda keeps state as a bare pointer, which holds because each name passed in is a
        // string literal and lives as long as the program.
        auto hear = [this](const char* state) {
            return Callback<>(&hearing, [this, state] { hearing.states.push_back(state); });
        };
        // The callbacks go in before RunAsync because the launch states are delivered by the time
        // that call returns. Hooked up afterwards, they would miss Launch.
        dispatcher.AppLaunch = hear("Launch");
        dispatcher.AppEnterForeground = hear("EnterForeground");
        dispatcher.AppBecomeActive = hear("BecomeActive");
        dispatcher.AppResignActive = hear("ResignActive");
        dispatcher.AppEnterBackground = hear("EnterBackground");
        dispatcher.AppExit = hear("Exit");
        EXPECT_TRUE(AppHostExtensions::RunAsync(*host).IsCompletedSuccessfully());
        return *host;
    }

    JavaBridge& bridge = JavaBridge::Install(world);
    std::shared_ptr<CommonAppHost_Android> host;
    Hearing hearing;
};

TEST_F(LifecycleFromWindowTest, WindowEventsArriveAsStatesInOrderAndNothingFollowsTheExit) {
    Start();
    EXPECT_TRUE(bridge.AppHost().IsRunning());
    EXPECT_EQ(bridge.Calls().back().Text(),
              "io.pallix.foundation.apphost.AppHost.addAppLifecycleListener(<io.pallix.foundation.apphost."
              "AppLifecycleListener>, true, 2)");
    EXPECT_THAT(hearing.Take(), ElementsAre("Launch", "EnterForeground", "BecomeActive"));

    Focus(false);
    EXPECT_THAT(hearing.Take(), ElementsAre("ResignActive"));
    Focus(true);
    EXPECT_THAT(hearing.Take(), ElementsAre("BecomeActive"));
    Minimise(true);
    EXPECT_THAT(hearing.Take(), ElementsAre("ResignActive", "EnterBackground"));
    Minimise(false);
    EXPECT_THAT(hearing.Take(), ElementsAre("EnterForeground", "BecomeActive"));
    // Losing the focus already brings ResignActive, so the minimise adds only EnterBackground. The
    // two events together read the same as the single minimise above.
    Focus(false);
    Minimise(true);
    EXPECT_THAT(hearing.Take(), ElementsAre("ResignActive", "EnterBackground"));
    Minimise(false);
    EXPECT_THAT(hearing.Take(), ElementsAre("EnterForeground", "BecomeActive"))
        << "the engine's resume makes the application active whatever the focus";

    // A quit from the active state passes through both pause states before Exit instead of jumping
    // there.
    world.Quit();
    EXPECT_THAT(hearing.Take(), ElementsAre("ResignActive", "EnterBackground", "Exit"));
    Minimise(true);
    Focus(false);
    bridge.AppHost().OnQuit();
    EXPECT_THAT(hearing.Take(), IsEmpty());
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::Exit);
}

TEST_F(LifecycleFromWindowTest, AFailingLifecycleHandlerIsLoggedAndTheNextStillHears) {
    struct Later final : IAppLifecycleHandler {
        std::vector<std::string>* heard;
        void OnAppLaunch() override {}
        void OnAppEnterForeground() override {}
        void OnAppBecomeActive() override {}
        void OnAppResignActive() override { heard->push_back("later heard ResignActive"); }
        void OnAppEnterBackground() override {}
        void OnAppExit() override {}
    } later;
    later.heard = &hearing.states;
    // Start has already run the launch, so this handler joins an active application and first
    // hears the loss of focus below.
    Start().LifecycleDispatcher().AddHandler(later, 1, false);
    // Replaces the recording callback that Start installed, so ResignActive itself no longer lands
    // in the list and the one entry expected later can come only from the second handler.
    host->LifecycleDispatcher().AppResignActive =
        Callback<>(&hearing, [] { throw std::runtime_error("could not save the game"); });
    log.Expect("could not save the game");
    // Drops the launch states, which would otherwise precede the entry under test.
    hearing.Take();

    Focus(false);

    EXPECT_THAT(hearing.Take(), ElementsAre("later heard ResignActive"));
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::ResignActive);
    world.Quit();
    // The handler is a local of this test, while TearDown quits the world after the body has
    // returned, so the dispatcher has to let go of it here.
    host->LifecycleDispatcher().RemoveHandler(later);
}

// Invoke reaches the listener by method name, as a Java call would. An illegal step throws
// InvalidOperationError, an unknown name throws JavaError, and a report the application is already
// past is dropped silently. After the exit, late pauses are dropped too, but a launch still
// throws.
TEST_F(LifecycleFromWindowTest, AReportWithNoLegalWayFailsIntoTheJavaCaller) {
    Start();
    hearing.Take();

    try {
        host->Listener().Invoke("onLaunch", {});
        FAIL() << "a second launch was accepted";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Failed to switch state from BecomeActive to Launch");
    }
    EXPECT_THROW(host->Listener().Invoke("onRotate", {}), JavaError);
    host->Listener().Invoke("onEnterForeground", {});
    EXPECT_THAT(hearing.Take(), IsEmpty()) << "a foreground report while active is ignored";

    world.Quit();
    hearing.Take();
    host->Listener().Invoke("onEnterBackground", {});
    host->Listener().Invoke("onResignActive", {});
    EXPECT_THAT(hearing.Take(), IsEmpty()) << "no pause after the exit";
    EXPECT_THROW(host->Listener().Invoke("onLaunch", {}), InvalidOperationError);
}

// The host is built but not run, so the dispatcher's own state stays None while the native state
// follows each report.
TEST_F(LifecycleFromWindowTest, ReportsBeforeTheRunOnlyRecordTheNativeState) {
    auto builder = AppHost::CreateDefault();
    host = std::dynamic_pointer_cast<CommonAppHost_Android>(builder->Build());
    CommonAppHost_Android::AppLifecycleListener& listener = host->Listener();

    listener.OnLaunch();
    listener.OnEnterForeground();
    listener.OnBecomeActive();

    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::None);
    EXPECT_EQ(host->LifecycleDispatcher().NativeState(), AppLifecycleState::BecomeActive);
    // Only the world hears of this pause; Minimise would tell the Java side as well.
    world.SetPaused(true);
    host->EventsHandler().InitState();
    EXPECT_EQ(host->LifecycleDispatcher().NativeState(), AppLifecycleState::EnterBackground)
        << "a pause reported first is not overwritten from the focus";
}

// One window state at start-up: launch lists the states heard while the host starts, restored
// those heard once the missing focus or the minimised window comes back.
struct StartUpCase {
    const char* name;
    bool focused, minimised;
    std::vector<std::string> launch, restored;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartUpCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const StartUpCase& row, std::ostream* out) {
    *out << row.name;
}

class LifecycleAtStartUpTest : public LifecycleFromWindowTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(LifecycleAtStartUpTest, TheWindowsStateDecidesHowFarTheLaunchGoes) {
    const StartUpCase& row = GetParam();
    Focus(row.focused);
    Minimise(row.minimised);

    Start();
    EXPECT_EQ(hearing.Take(), row.launch);

    // Undoes just the condition that held the launch back. The Focused row repeats a focus already
    // reported, so its restored list is empty.
    if (row.minimised)
        Minimise(false);
    else
        Focus(true);
    EXPECT_EQ(hearing.Take(), row.restored);
}

// The final lambda turns each row's name into the test's suffix, for example "/Minimised", so
// names must be unique and limited to letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Windows, LifecycleAtStartUpTest,
    testing::Values(StartUpCase{"Focused", true, false, {"Launch", "EnterForeground", "BecomeActive"}, {}},
                    StartUpCase{"WithoutFocus", false, false, {"Launch"}, {"EnterForeground", "BecomeActive"}},
                    StartUpCase{"Minimised", true, true, {"Launch"}, {"EnterForeground", "BecomeActive"}}),
    [](const testing::TestParamInfo<StartUpCase>& info) { return info.param.name; });
