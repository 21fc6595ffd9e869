/*
 * Drives the app lifecycle dispatcher through its states and compares what handlers hear, in
 * order. Recorders write "name:State" entries into one list shared by the fixture, so the order
 * between handlers is visible as well as the order of states. Two tables cover moves between
 * states and reports that arrive before the launch; the other tests cover handler order, failures,
 * late joining and changes made in the middle of a broadcast. Tests often clear the list after the
 * setup moves, so that only the moves under test are compared.
 */
#include "Host/Lifecycle/AppLifecycleDispatcher.h"
#include "Host/Errors.h"

#include "Support/TestWorld.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace Pallix;
using namespace Pallix::ApplicationHost;
using testing::ElementsAre;
using testing::IsEmpty;
using State = AppLifecycleState;

namespace LifecycleTest {

/// Writes "name:State" for each state it hears into a shared list; may act on one state.
class Recorder final : public IAppLifecycleHandler {
public:
    // The list is held by reference and must outlive the recorder; several recorders write to the
    // same one.
    Recorder(std::string name, std::vector<std::string>& heard) : _name(std::move(name)), _heard(heard) {}

    void OnAppLaunch() override { Hear(State::Launch); }
    void OnAppEnterForeground() override { Hear(State::EnterForeground); }
    void OnAppBecomeActive() override { Hear(State::BecomeActive); }
    void OnAppResignActive() override { Hear(State::ResignActive); }
    void OnAppEnterBackground() override { Hear(State::EnterBackground); }
    void OnAppExit() override { Hear(State::Exit); }

    std::function<void(State)> onHear;

private:
    void Hear(State state) {
        // The entry is written before the hook runs, so a handler that throws or starts another
        // move still shows up, and ahead of anything its hook causes.
        _heard.push_back(_name + ":" + ToString(state));
        if (onHear)
            onHear(state);
    }

    std::string _name;
    std::vector<std::string>& _heard;
};

/// The states a list of "name:State" entries names, joined by spaces.
std::string States(const std::vector<std::string>& heard) {
    std::string joined;
    for (const std::string& entry : heard)
        joined += (joined.empty() ? "" : " ") + entry.substr(entry.find(':') + 1);
    return joined;
}

/// Brings a launched dispatcher to a state by a legal way (None stays unlaunched).
void Reach(AppLifecycleDispatcher& dispatcher, State state) {
    if (state == State::None)
        return;
    dispatcher.SetAppHostLaunched();
    // From Launch, a move to ResignActive would stop at EnterForeground and a move to
    // EnterBackground would go nowhere, as the table below shows. Going through BecomeActive first
    // makes both reachable.
    if (state == State::ResignActive || state == State::EnterBackground)
        dispatcher.SetState(State::BecomeActive, false);
    dispatcher.SetState(state, false);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(dispatcher.State(), state);
}

} // namespace LifecycleTest

using namespace LifecycleTest;

class AppLifecycleDispatcherTest : public TestWorld {
protected:
    std::vector<std::string> heard;
};

TEST_F(AppLifecycleDispatcherTest, MovesWalkTheLegalWayOrEndShortOrFail) {
    struct Case {
        State from, to;
        const char* entered;
        bool fails = false;
    };
    using enum AppLifecycleState;
    // A move that cannot reach its target may still be legal and end short: None to ResignActive
    // stops at EnterForeground without an error. From BecomeActive back to EnterForeground the way
    // leads down through ResignActive and EnterBackground, then up again. Going back to None or
    // Launch fails, and nothing leaves Exit.
    const Case cases[] = {
        {None, Launch, "Launch"},
        {None, EnterForeground, "Launch EnterForeground"},
        {None, BecomeActive, "Launch EnterForeground BecomeActive"},
        {None, ResignActive, "Launch EnterForeground"},
        {None, EnterBackground, "Launch"},
        {None, Exit, ""},
        {Launch, None, "", true},
        {Launch, EnterForeground, "EnterForeground"},
        {Launch, BecomeActive, "EnterForeground BecomeActive"},
        {Launch, ResignActive, "EnterForeground"},
        {Launch, EnterBackground, ""},
        {Launch, Exit, "Exit"},
        {EnterForeground, None, "", true},
        {EnterForeground, Launch, "", true},
        {EnterForeground, BecomeActive, "BecomeActive"},
        {EnterForeground, ResignActive, ""},
        {EnterForeground, EnterBackground, "EnterBackground"},
        {EnterForeground, Exit, "EnterBackground Exit"},
        {BecomeActive, None, "", true},
        {BecomeActive, Launch, "", true},
        {BecomeActive, EnterForeground, "ResignActive EnterBackground EnterForeground"},
        {BecomeActive, ResignActive, "ResignActive"},
        {BecomeActive, EnterBackground, "ResignActive EnterBackground"},
        {BecomeActive, Exit, "ResignActive EnterBackground Exit"},
        {ResignActive, None, "", true},
        {ResignActive, Launch, "", true},
        {ResignActive, EnterForeground, "EnterBackground EnterForeground"},
        {ResignActive, BecomeActive, "BecomeActive"},
        {ResignActive, EnterBackground, "EnterBackground"},
        {ResignActive, Exit, "EnterBackground Exit"},
        {EnterBackground, None, "", true},
        {EnterBackground, Launch, "", true},
        {EnterBackground, EnterForeground, "EnterForeground"},
        {EnterBackground, BecomeActive, "EnterForeground BecomeActive"},
        {EnterBackground, ResignActive, ""},
        {EnterBackground, Exit, "Exit"},
        {Exit, None, "", true},
        {Exit, Launch, "", true},
        {Exit, EnterForeground, "", true},
        {Exit, BecomeActive, "", true},
        {Exit, ResignActive, "", true},
        {Exit, EnterBackground, "", true},
    };
    for (const Case& row : cases) {
        const std::string name = ToString(row.from) + " to " + ToString(row.to);
        // Suppressing removes the exception and nothing else, so both passes expect the same
        // states to be heard.
        for (bool suppress : {false, true}) {
            AppLifecycleDispatcher dispatcher;
            // The start state is reached before the recorder joins, and the recorder joins without
            // catching up, so only the row's own move is heard.
            Reach(dispatcher, row.from);
            heard.clear();
            Recorder recorder("r", heard);
            dispatcher.AddHandler(recorder, 0, false);
            bool failed = false;
            try {
                dispatcher.SetState(row.to, suppress);
            } catch (const InvalidOperationError& error) {
                failed = true;
                // The message names the start and the requested target, and holds for refused
                // moves only; moves that end short never get here.
                EXPECT_EQ(error.what(), "Failed to switch state from " + name) << name;
            }
            EXPECT_EQ(States(heard), row.entered) << name;
            EXPECT_EQ(failed, row.fails && !suppress) << name << (suppress ? ", suppressed" : "");
        }
    }
}

TEST_F(AppLifecycleDispatcherTest, ReportsBeforeTheLaunchOnlyChooseWhereTheLaunchGoes) {
    struct Case {
        std::vector<State> reports;
        const char* entered;
    };
    using enum AppLifecycleState;
    // Only the last report counts, and it acts like a move from None. Launch, BecomeActive,
    // EnterBackground therefore yields just "Launch", and the BecomeActive in between is never
    // heard. If the last report is Exit, no state is heard, yet IsLaunched still becomes true.
    const Case cases[] = {
        {{}, "Launch"},
        {{Launch}, "Launch"},
        {{Launch, EnterForeground, BecomeActive}, "Launch EnterForeground BecomeActive"},
        {{Launch, BecomeActive, EnterBackground}, "Launch"},
        {{BecomeActive, ResignActive}, "Launch EnterForeground"},
        {{BecomeActive, Exit}, ""},
    };
    for (const Case& row : cases) {
        heard.clear();
        AppLifecycleDispatcher dispatcher;
        Recorder recorder("r", heard);
        dispatcher.AddHandler(recorder, 0, false);
        for (State report : row.reports)
            dispatcher.SetNativeState(report, false);
        // Reports must not move the state or reach handlers until the host says it has launched.
        EXPECT_EQ(dispatcher.State(), None);
        EXPECT_THAT(heard, IsEmpty());

        dispatcher.SetAppHostLaunched();

        EXPECT_EQ(States(heard), row.entered) << testing::PrintToString(row.reports);
        EXPECT_TRUE(dispatcher.IsLaunched());
    }
}

TEST_F(AppLifecycleDispatcherTest, HandlersHearUpwardStatesByOrderAndDownwardOnesInReverse) {
    AppLifecycleDispatcher dispatcher;
    // Names carry the order value. 5a and 5b share order 5, so the order in which they are added
    // decides between them, not the order of construction here.
    Recorder late("5b", heard), early("0", heard), first("5a", heard);
    dispatcher.AddHandler(first, 5, false);
    dispatcher.AddHandler(early, 0, false);
    dispatcher.AddHandler(late, 5, false);
    // The dispatcher's own callbacks frame the handlers: called before them on the way up and
    // after them on the way down, so the two broadcasts mirror each other exactly.
    dispatcher.AppBecomeActive = Callback<>::Free([&] { heard.push_back("self:BecomeActive"); });
    dispatcher.AppResignActive = Callback<>::Free([&] { heard.push_back("self:ResignActive"); });
    dispatcher.SetAppHostLaunched();
    dispatcher.SetState(State::EnterForeground, false);
    heard.clear();

    dispatcher.SetState(State::BecomeActive, false);
    dispatcher.SetState(State::ResignActive, false);

    EXPECT_THAT(heard, ElementsAre("self:BecomeActive", "0:BecomeActive", "5a:BecomeActive", "5b:BecomeActive",
                                   "5b:ResignActive", "5a:ResignActive", "0:ResignActive", "self:ResignActive"));
}

TEST_F(AppLifecycleDispatcherTest, AFailingHandlerIsLoggedAndTheNextStillHears) {
    AppLifecycleDispatcher dispatcher;
    Recorder failing("failing", heard), next("next", heard);
    failing.onHear = [](State state) { throw std::runtime_error("cannot save on " + ToString(state)); };
    dispatcher.AddHandler(failing, 1, false);
    dispatcher.AddHandler(next, 2, false);
    // Both errors are expected in the log, since an exception from a handler is logged there and
    // does not escape from SetState.
    log.Expect("cannot save on Launch");
    log.Expect("cannot save on Exit");

    dispatcher.SetAppHostLaunched();
    dispatcher.SetState(State::Exit, false);

    // Launch runs by rising order, so the failing handler goes first and must not stop the next
    // one. Exit runs in reverse, and the failure at the end must not keep the dispatcher from
    // reaching Exit.
    EXPECT_THAT(heard, ElementsAre("failing:Launch", "next:Launch", "next:Exit", "failing:Exit"));
    EXPECT_EQ(dispatcher.State(), State::Exit);
}

TEST_F(AppLifecycleDispatcherTest, ALateHandlerCatchesUpWhenItAsksTo) {
    struct Case {
        State state;
        bool launched, sync;
        const char* heard;
    };
    using enum AppLifecycleState;
    // Catching up replays a short upward route, not the real history. A handler joining in
    // ResignActive hears Launch and EnterForeground but neither BecomeActive nor ResignActive, and
    // one joining in EnterBackground hears only Launch. After Exit there is nothing to replay.
    const Case cases[] = {
        {BecomeActive, true, true, "Launch EnterForeground BecomeActive"},
        {ResignActive, true, true, "Launch EnterForeground"},
        {EnterBackground, true, true, "Launch"},
        {BecomeActive, true, false, ""},
        {None, false, true, ""},
        {Exit, true, true, ""},
    };
    for (const Case& row : cases) {
        heard.clear();
        AppLifecycleDispatcher dispatcher;
        if (row.launched)
            Reach(dispatcher, row.state);
        Recorder late("late", heard);
        dispatcher.AddHandler(late, 0, row.sync);
        EXPECT_EQ(States(heard), row.heard) << ToString(row.state);
    }

    AppLifecycleDispatcher dispatcher;
    Recorder twice("twice", heard);
    dispatcher.AddHandler(twice, 0, false);
    try {
        // A different order value does not make it a different handler; identity alone decides.
        dispatcher.AddHandler(twice, 3, false);
        FAIL() << "a handler was added twice";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot add the same handler multiple times (Type = LifecycleTest::Recorder).");
        EXPECT_EQ(error.ParameterName(), "handler");
    }
}

TEST_F(AppLifecycleDispatcherTest, AHandlerMovingTheStateMidBroadcastLeavesTheListWhole) {
    AppLifecycleDispatcher dispatcher;
    Recorder mover("mover", heard), after("after", heard), joiner("joiner", heard), leaver("leaver", heard);
    dispatcher.AddHandler(mover, 1, false);
    dispatcher.AddHandler(leaver, 2, false);
    dispatcher.AddHandler(after, 3, false);
    bool moved = false, joined = false;
    // Each flag is set by std::exchange before the nested call, so each reaction happens once.
    // Without the first, the repeated BecomeActive would trigger another move down, and so on
    // without end; without the second, the last ResignActive would try to add joiner again.
    mover.onHear = [&](State state) {
        if (state == State::BecomeActive && !std::exchange(moved, true))
            dispatcher.SetState(State::ResignActive, false);
        if (state == State::ResignActive && !std::exchange(joined, true)) {
            dispatcher.AddHandler(joiner, 0, false);
            dispatcher.RemoveHandler(leaver);
        }
    };
    Reach(dispatcher, State::EnterForeground);
    heard.clear();

    dispatcher.SetState(State::BecomeActive, false);

    // The nested ResignActive runs to its end inside mover's first BecomeActive, so "after" hears
    // ResignActive first. Then the interrupted broadcast resumes: leaver, now removed, is skipped,
    // and joiner, added meanwhile, is not called. The outer move still wants BecomeActive and
    // finds ResignActive, so it broadcasts once more, this time with joiner in front.
    EXPECT_THAT(heard,
                ElementsAre("mover:BecomeActive", "after:ResignActive", "leaver:ResignActive", "mover:ResignActive",
                            "after:BecomeActive", "joiner:BecomeActive", "mover:BecomeActive", "after:BecomeActive"));
    EXPECT_EQ(dispatcher.State(), State::BecomeActive);
    heard.clear();
    // A plain move afterwards shows the list is in order: joiner, with order 0, comes last on the
    // way down, and leaver is gone.
    dispatcher.SetState(State::ResignActive, false);
    EXPECT_THAT(heard, ElementsAre("after:ResignActive", "mover:ResignActive", "joiner:ResignActive"));
}
