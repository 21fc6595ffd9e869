/*
 * Fills a host builder with actions that mostly just note their names, runs the host and checks
 * the order, the log, the time report and the final state. The builder groups actions by layer and
 * queue, Build makes the host, and RunAsync works through the layers and then broadcasts the
 * launch. The returned task has already ended unless an action is pending, so few tests need to
 * step frames. Runs that fail, wait or are cancelled are recognised by names missing from ran. A
 * run also attaches its host as the global instance, which has to be empty when a test starts.
 */
#include "Host/ApplicationHost/AppHost.h"
#include "Host/ApplicationHost/AppHostActionExtensions.h"
#include "Host/ApplicationHost/AppHostObjectExtensions.h"
#include "Host/ApplicationHost/CommonAppHostObject.h"
#include "Host/Ioc/ServiceFluentDescriptor.h"
#include "Host/Ioc/ServiceSingleton.h"
#include "Host/Lifecycle/AppLifecyclePostEventsHandler.h"
#include "Host/Lifecycle/AppLifecyclePreEventsHandler.h"
#include "Platform/Java/JavaBridge.h"

#include "Support/TestWorld.h"

#include <string>
#include <vector>

using namespace Pallix;
using namespace Pallix::ApplicationHost;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace AppHostTesting {

/// Writes down what the host tells a start-up logger.
class RecordingLogger final : public IBootstrapLogger {
public:
    // Lets the host call Stop by itself when a run ends; the tests never call it, yet expect one
    // entry in stops.
    bool EnableAutostop() const override { return true; }
    // Hands out the map itself and not a copy, so reports can be added in place as well as through
    // SetReports.
    std::optional<ReportMap>& Reports() override { return reports; }
    void SetReports(std::optional<ReportMap> value) override { reports = std::move(value); }
    // Keeps only whether there was an error, so a good run gives (true, false) and a failed one
    // (false, true).
    void Stop(bool success, std::exception_ptr error) override { stops.emplace_back(success, error != nullptr); }
    // The level is dropped, so tests compare the text alone.
    void Log(LogLevel level, const std::string& message) override { lines.push_back(message); }

    std::vector<std::string> lines;
    std::optional<ReportMap> reports;
    std::vector<std::pair<bool, bool>> stops; ///< success, with an error
};

// Keeps every step as text, while the two counts hold just the latest report.
class RecordingMonitor final : public IBootstrapProgressMonitor {
public:
    void StepRunning(const IBootstrapProgressContext& context) override { Note("running", context); }
    void StepCompleted(const IBootstrapProgressContext& context) override { Note("completed", context); }

    std::vector<std::string> steps;
    // -1 shows that no step has been reported yet, which a real count can never be.
    int total = -1, completed = -1;

private:
    void Note(const char* what, const IBootstrapProgressContext& context) {
        // Casting a reference throws std::bad_cast for another kind of context, so the test fails
        // at once and reads no wrong figures.
        auto& progress = dynamic_cast<const BootstrapProgressContext&>(context);
        // Without a service name the text ends in a space, which is why the test expects "running
        // Core " with one.
        steps.push_back(fmt::format("{} {} {}", what, ToString(progress.layer), progress.serviceName));
        total = progress.totalSteps;
        completed = progress.completedSteps;
    }
};

/// Adds one action when attached.
class CountingModule final : public IAppHostModule {
public:
    // Refers to the test's own counter, which has to outlive the module. Modules given the same
    // counter add to one sum.
    explicit CountingModule(int& attached) : _attached(attached) {}
    // Only counts the attachment; the builder is left as it was.
    void AttachToAppHostBuilder(IAppHostBuilder&) override { ++_attached; }

private:
    int& _attached;
};

// The virtual destructor lets a Rumble be destroyed through this interface.
struct IRumble {
    virtual ~IRumble() = default;
};
struct Rumble : IRumble {};

class KeptBadge : public Component {};

} // namespace AppHostTesting

using namespace AppHostTesting;
REGISTER_COMPONENT(KeptBadge, Component);

class AppHostTest : public TestWorld {
protected:
    // The callback keeps its own copy of the name but points at the fixture, so the fixture has to
    // outlive the run. Running it appends the name to ran, which then shows the order of
    // execution.
    AppHostAction::Callback Named(std::string name) {
        return {"AppHostTest", name, [this, name](IAppHost&) { ran.push_back(name); }};
    }
    // Chooses the configure or the run pass by the flag, and uses the name both for the action and
    // for the entry in ran. An empty service means that the action belongs to no named service.
    void Add(bool configure, AppHostLayer layer, AppHostQueue queue, std::string name, std::string service = {}) {
        auto action = std::make_shared<AppHostAction>(layer, queue, std::move(service), Named(name));
        if (configure)
            builder->AddConfigureAction(action);
        else
            builder->AddRunAction(action);
    }
    /// Builds and runs the host; the run has ended when this returns unless an action is still pending.
    Quib::Task<> Run() {
        // Kept in the fixture so that the host stays alive while an action is pending and can be
        // examined after the run.
        host = std::dynamic_pointer_cast<CommonAppHost>(builder->Build());
        return AppHostExtensions::RunAsync(*host);
    }

    // Installed before the builder is made, since members are built in the order of their
    // declaration.
    JavaBridge& bridge = JavaBridge::Install(world);
    std::shared_ptr<CommonAppHostBuilder> builder = AppHost::CreateDefault();
    std::shared_ptr<CommonAppHost> host;
    std::vector<std::string> ran;
};

TEST_F(AppHostTest, LayersRunFromTheHighestAndEachLayerRunsItsPassesInOrder) {
    constexpr auto Services = AppHostLayer::CommonServices;
    constexpr auto Main = AppHostQueue::Main;
    constexpr auto Backward = AppHostQueue::Backward;
    // The order of adding differs from the order of running throughout, so the expected sequence
    // cannot come from insertion alone.
    Add(true, Services, Main, "configure 10");
    Add(false, Services, Backward, "backward run 10 A");
    Add(true, AppHostLayer::CommonServiceModules, Main, "configure 20");
    Add(true, Services, Backward, "backward configure 10 A");
    Add(false, AppHostLayer::Core, Main, "run 1000");
    Add(false, Services, Main, "run 10 A");
    Add(true, Services, Backward, "backward configure 10 B");
    Add(false, Services, Backward, "backward run 10 B");
    // A layer does not need a name: 5 is placed by its number, below the named layers used here.
    Add(true, static_cast<AppHostLayer>(5), Main, "configure 5");
    Add(false, Services, Main, "run 10 B");
    Add(true, Services, Backward, "backward configure 10 C");
    auto monitor = std::make_shared<RecordingMonitor>();
    builder->SetProgressMonitor(monitor);
    // A layer is listed once however many actions it holds, from the highest number down to 5.
    EXPECT_THAT(builder->Layers(), ElementsAre(AppHostLayer::Core, AppHostLayer::CommonServiceModules, Services,
                                               static_cast<AppHostLayer>(5)));

    Quib::Task<> run = Run();

    EXPECT_TRUE(run.IsCompletedSuccessfully()) << "every action completed within its call";
    // CommonServices shows all four passes: configure, backward configure, run, backward run. The
    // backward passes go from the last action added to the first, C, B, A, while the others keep
    // the order of adding.
    EXPECT_THAT(ran, ElementsAre("run 1000", "configure 20", "configure 10", "backward configure 10 C",
                                 "backward configure 10 B", "backward configure 10 A", "run 10 A", "run 10 B",
                                 "backward run 10 B", "backward run 10 A", "configure 5"));
    EXPECT_EQ(monitor->total, 11);
    EXPECT_EQ(monitor->completed, 11);
    EXPECT_EQ(monitor->steps.front(), "running Core ");
    EXPECT_EQ(builder->ActionCount(), 0) << "the actions are dropped after a successful run";
    EXPECT_THAT(builder->Layers(), IsEmpty());
    // This state is reached through the launch broadcast, so it shows that the run got past its
    // last layer.
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::BecomeActive);
}

TEST_F(AppHostTest, TheLoggerFollowsTheRunAndTheReportTimesNamedServices) {
    auto logger = std::make_shared<RecordingLogger>();
    // Set before the actions are added, because adding them is logged too.
    builder->SetBootstrapLogger(logger);
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, Named("ApplyFrameRate"));
    // Added second but executed first, as Core is the higher layer. No queue is given in these
    // calls, and the log shows that Main is then used.
    AppHostActionExtensions::AddConfigureAction(*builder, AppHostLayer::Core, "Dev Console", Named("CreateCache"));
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, "Dev Console", Named("Initialise"));

    Quib::Task<> run = Run();

    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The first three lines follow the order of adding, the "Execute" lines the order of running.
    // The service part is left out for ApplyFrameRate, which has no service name.
    EXPECT_THAT(
        logger->lines,
        ElementsAre("Add run action AppHostTest.ApplyFrameRate", "Add configure action AppHostTest.CreateCache",
                    "Add run action AppHostTest.Initialise", "= AppHost Running Started", "== Run native app host",
                    "== Execute action AppHostTest.CreateCache [Layer: Core, Queue: Main, Service = Dev Console]",
                    "== Execute action AppHostTest.ApplyFrameRate [Layer: CommonServices, Queue: Main]",
                    "== Execute action AppHostTest.Initialise [Layer: CommonServices, Queue: Main, Service = "
                    "Dev Console]",
                    "== Broadcast app launch event", "= AppHost Running Complete"));
    EXPECT_THAT(logger->stops, ElementsAre(std::pair(true, false)));
    ASSERT_TRUE(logger->reports);
    ASSERT_TRUE(logger->reports->contains("Pallix::ApplicationHost::BootstrapTimeReport"));
    const BootstrapTimeReport* report = host->TimeReport();
    ASSERT_TRUE(report && report->Services());
    // The two Dev Console actions share one entry, and ApplyFrameRate gets none.
    EXPECT_THAT(*report->Services(), testing::SizeIs(1));
    EXPECT_TRUE(report->Services()->contains("Dev Console"));
    // Measured times vary from run to run, so the check is only that a part is not longer than the
    // whole.
    EXPECT_GE(report->TotalTime().count(), report->Services()->at("Dev Console").count());
}

TEST_F(AppHostTest, WithoutNamedServicesTheReportHasNoServices) {
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, Named("ApplyFrameRate"));
    // Half a second passes before the run, so the start offset compared below is not just zero.
    StepSeconds(0.5);

    Quib::Task<> run = Run();

    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(host->TimeReport()->Services());
    // No frame has been stepped since the run began, so the world's real time still equals the
    // moment of the start.
    EXPECT_FLOAT_EQ(host->TimeReport()->StartOffset(), static_cast<float>(world.RealTime()));
    // The total takes in the time before the run, so it cannot be less than the offset.
    EXPECT_GE(host->TimeReport()->TotalTime().count(), host->TimeReport()->StartOffset());
}

TEST_F(AppHostTest, AFailingActionIsLoggedAndEndsTheRunBeforeTheLaunch) {
    auto logger = std::make_shared<RecordingLogger>();
    builder->SetBootstrapLogger(logger);
    AppHostActionExtensions::AddConfigureAction(
        *builder, AppHostLayer::CommonServiceModules, "ZorvVibrations",
        {"AppHostTest", "Configure", [](IAppHost&) { throw std::runtime_error("the motor is missing"); }});
    // Lies in a lower layer than the failing action, so it would run next if the failure did not
    // end the run.
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, Named("later"));
    log.Expect("the motor is missing");

    Quib::Task<> run = Run();

    ASSERT_TRUE(run.IsFaulted());
    // Reading the result of a faulted task throws the action's own exception again.
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(logger->stops, ElementsAre(std::pair(false, true)));
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::None) << "a failed start-up launches nothing";
    EXPECT_EQ(builder->ActionCount(), 2) << "the actions are kept";
    EXPECT_EQ(AppHost::Instance(), host.get()) << "the host is attached even so";
}

TEST_F(AppHostTest, ARunWaitsForAnActionThatCompletesLater) {
    // Gives a task that stays pending until TrySetResult, so the test decides when the action
    // ends.
    Quib::TaskSource<> loading;
    AppHostActionAsyncExtensions::AddConfigureAction(
        *builder, AppHostLayer::Core, "Loader",
        {"AppHostTest", "Load", [&](IAppHost&, Quib::CancellationToken) { return loading.GetTask(); }});
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, Named("after loading"));

    Quib::Task<> run = Run();
    // Frames pass without effect, since the run waits for the task and not for time.
    Step(3);

    EXPECT_FALSE(run.IsCompleted());
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::None);

    // Completing the task carries the run on to its end within this call; no frame is stepped
    // before the checks below.
    loading.TrySetResult();

    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_THAT(ran, ElementsAre("after loading"));
    EXPECT_EQ(host->LifecycleDispatcher().State(), AppLifecycleState::BecomeActive);
}

TEST_F(AppHostTest, CancellingStopsTheRunAfterTheCurrentAction) {
    Quib::CancellationSource cancel;
    // Cancels the run from inside one of its own actions. That action still finishes, and the run
    // stops before the next one, so "after cancelling" is never noted.
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::Core,
                                          {"AppHostTest", "Cancel", [&](IAppHost&) { cancel.Cancel(); }});
    AppHostActionExtensions::AddRunAction(*builder, AppHostLayer::CommonServices, Named("after cancelling"));
    log.Expect("canceled");

    host = std::dynamic_pointer_cast<CommonAppHost>(builder->Build());
    // Calls the host directly, because the fixture's Run passes no token.
    Quib::Task<> run = host->RunAsync(cancel.Token());

    // Cancelling ends the task as cancelled, which is a different state from the faulted one of a
    // failing action.
    EXPECT_TRUE(run.IsCancelled());
    EXPECT_THAT(ran, IsEmpty());
}

TEST_F(AppHostTest, TheBuilderRefusesBadActionsAndRepeatedModules) {
    // Written with try and catch because the error's contents are checked too; FAIL is reached
    // only if nothing is thrown.
    try {
        AppHostAction(AppHostLayer::Core, AppHostAction::Callback{"AppHostTest", "Missing", nullptr});
        FAIL() << "an action without a callback";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParameterName(), "action");
    }
    // Without a callable the display name is "null" and not the two parts joined, as in
    // "AppHostTest.CreateCache".
    EXPECT_EQ((AppHostAction::Callback{"AppHostTest", "Missing", nullptr}.DisplayName()), "null");

    try {
        // An unknown queue is refused already while adding and not first when the host runs.
        Add(true, AppHostLayer::Environment, static_cast<AppHostQueue>(7), "strange");
        FAIL() << "an action on an unknown queue";
    } catch (const NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Queue '7' not supported.");
    }
    // A null action is ignored without an error, so the count stays 0.
    builder->AddRunAction(nullptr);
    EXPECT_EQ(builder->ActionCount(), 0);
    EXPECT_THAT(builder->Layers(), IsEmpty()) << "a refused action leaves no layer behind";

    int attached = 0;
    auto module = std::make_shared<CountingModule>(attached);
    builder->AddModule(module);
    // A second object of the same type is accepted: modules are told apart by identity and not by
    // type.
    builder->AddModule(std::make_shared<CountingModule>(attached));
    builder->AddModule(nullptr);
    try {
        builder->AddModule(module);
        FAIL() << "the same module twice";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Module 'AppHostTesting::CountingModule' already exists.");
    }
    builder->AddModule(module, AddModuleOptions::AllowMultiple);
    // The first module, the second, and the first again under AllowMultiple make three. Neither
    // the null nor the refused repeat was attached.
    EXPECT_EQ(attached, 3);
}

TEST_F(AppHostTest, TheHostIsAttachedOnceAndFoundThroughItsContainer) {
    // Before a host is attached both lookups throw, so callers never get an empty container or
    // service to work with.
    EXPECT_THROW(AppHost::GetServiceContainer(), InvalidOperationError);
    EXPECT_THROW(Ioc::ServiceSingleton<IRumble>::Instance(), InvalidOperationError);
    AppHostActionExtensions::AddConfigureAction(*builder, AppHostLayer::CommonServiceModules, "Rumble",
                                                {"AppHostTest", "RegisterRumble", [](IAppHost& host) {
                                                     // Registered from inside a configure action, where
                                                     // the host and its container are at hand; the
                                                     // service can be looked up once the run has ended.
                                                     Ioc::AsSingleton(Ioc::CreateService(host.GetServiceContainer())
                                                                          .SetImplementationType<Rumble>()
                                                                          .ExclusivelyBindTo<IRumble>());
                                                 }});

    ASSERT_TRUE(Run().IsCompletedSuccessfully());

    EXPECT_EQ(AppHost::Instance(), host.get());
    // The host is registered in its own container under IAppHost. The cast brings both pointers to
    // the interface type before they are compared.
    EXPECT_EQ(Ioc::GetService<IAppHost>(AppHost::GetServiceContainer()).get(), static_cast<IAppHost*>(host.get()));
    IRumble& rumble = Ioc::ServiceSingleton<IRumble>::Instance();
    // A second lookup has to return the very object the first one gave.
    EXPECT_EQ(&Ioc::ServiceSingleton<IRumble>::Instance(), &rumble);
    // Attaching the same host again is accepted; only a different one is refused.
    EXPECT_NO_THROW(AppHost::AttachAppHost(host));

    // Building does not attach, so a second host can exist and is refused only in AttachAppHost.
    auto other = AppHost::CreateDefault()->Build();
    try {
        AppHost::AttachAppHost(other);
        FAIL() << "a second host was attached";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Another application host is already attached.");
    }
}

TEST_F(AppHostTest, TheHostsObjectsOutliveScenesAndTakeChildren) {
    ASSERT_TRUE(Run().IsCompletedSuccessfully());
    int frames = 0;
    // The counter is a parameter and not a capture, because a coroutine keeps copies of its
    // parameters, while captures live only as long as the lambda object.
    auto count = [](int* frames) -> Routine {
        while (true) {
            ++*frames;
            co_await NextFrame();
        }
    };
    RoutineHandle counting = host->HostObject().StartRoutine(count(&frames));
    // Another scene becomes the active one before Main, where the test began, is unloaded.
    world.SetActiveScene(world.CreateScene("Level"));
    world.UnloadSceneAsync(*world.FindScene("Main"));
    Step(3);
    host->HostObject().StopRoutine(counting);
    Step(2);
    // Starting the routine counts once at once and the three steps add one each, which makes 4.
    // The two steps after StopRoutine add nothing.
    EXPECT_EQ(frames, 4) << "the routine ran through the scene change until stopped";

    SceneObject* root = world.FindObject("Pallix.AppHost");
    SceneObject* alwaysAlive = world.FindObject("Pallix.AppHost.AlwaysAlive");
    ASSERT_TRUE(root && alwaysAlive);
    EXPECT_TRUE(root->Find("AppLifecyclePreEventsHandler")->GetComponent<AppLifecyclePreEventsHandler>());
    EXPECT_TRUE(root->Find("AppLifecyclePostEventsHandler")->GetComponent<AppLifecyclePostEventsHandler>());

    KeptBadge& kept = CreateChild<KeptBadge>(host->HostObject(), HostObjectOptions::AlwaysAlive);
    // The AlwaysAlive option puts the child under the separate always-alive object and not under
    // the host's root.
    EXPECT_EQ(kept.Owner().Parent(), alwaysAlive);
    EXPECT_EQ(kept.Owner().Name(), "KeptBadge");
    Ref<SceneObject> gone = &SceneObject::Create("gone");
    // Destroyed at once, so the reference is already dead when AddChild receives it.
    world.DestroyImmediate(*gone);
    host->HostObject().AddChild(gone, HostObjectOptions::None);
    // The two children are the lifecycle handlers found above, so the dead reference was ignored
    // and added nothing.
    EXPECT_EQ(root->ChildCount(), 2u);
}
