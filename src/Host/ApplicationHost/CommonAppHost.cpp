/*
 * Carries the application host through its start-up in one coroutine: attach, splash, native side,
 * the actions of each layer, launch, and then release of the start-up parts. The collections of
 * layers and actions are shared with the builder and are emptied only after success. An exception
 * on the way skips the remaining steps and goes through Fail, which closes the time report and the
 * logger before the error is passed on to the task.
 */
#include "Host/ApplicationHost/CommonAppHost.h"

#include "Engine/Scene/World.h"
#include "Host/ApplicationHost/AppHost.h"
#include "Host/ApplicationHost/BootstrapLoggerExtensions.h"
#include "Host/ApplicationHost/CommonAppHostObject.h"

#include <algorithm>

#include <fmt/format.h>

namespace Pallix::ApplicationHost {

CommonAppHost::CommonAppHost(AppHostParts parts) : _parts(std::move(parts)) {
    World& world = World::Current();
    SceneObject& hostObject = SceneObject::Create("Pallix.AppHost");
    world.KeepAcrossScenes(hostObject);
    SceneObject& alwaysAlive = SceneObject::Create("Pallix.AppHost.AlwaysAlive");
    world.KeepAcrossScenes(alwaysAlive);
    auto& component = hostObject.AddComponent<CommonAppHostObject>();
    component.SetAlwaysAliveRoot(alwaysAlive);
    _hostObject = &component;
}

IAppHostObject& CommonAppHost::HostObject() {
    return *_hostObject;
}

// Finished actions stay in the collections until the run clears them, so the number does not fall
// step by step.
int CommonAppHost::PendingActions() const {
    return _parts.mainConfigure->Count() + _parts.backwardConfigure->Count() + _parts.mainRun->Count() +
           _parts.backwardRun->Count();
}

Quib::Task<> CommonAppHost::RunAsync(Quib::CancellationToken token) {
    // The host must be owned by a shared_ptr, or shared_from_this throws. The pointer passed on
    // keeps the host alive while a step is suspended.
    return Run(shared_from_this(), std::move(token));
}

Quib::Task<> CommonAppHost::Run(std::shared_ptr<CommonAppHost> self, Quib::CancellationToken token) {
    struct Pass {
        AppHostActionsCollection* actions;
        bool reversed;
    };
    std::shared_ptr<BootstrapTimeReport> report;
    std::exception_ptr failure;
    try {
        // Attaching comes first so that later steps can find the host through AppHost. If another
        // host is attached, this throws before anything has started.
        AppHost::AttachAppHost(self);
        self->Note("= AppHost Running Started");
        report = std::make_shared<BootstrapTimeReport>();
        // Set before the steps, so TimeReport() already gives this run's report while it is under
        // way.
        self->_timeReport = report;
        report->Start();

        if (self->_parts.splash) {
            self->Note("== Show splash");
            Quib::Task<> shown = self->_parts.splash->ShowAsync(token);
            co_await shown;
        }
        self->Note("== Run native app host");
        Quib::Task<> native = self->RunNativeAsync(token);
        co_await native;

        BootstrapProgressContext progress;
        progress.totalSteps = self->PendingActions();
        // The array order is the order within each layer. Backward actions added as A, B, C run as
        // C, B, A.
        const Pass passes[] = {{self->_parts.mainConfigure.get(), false},
                               {self->_parts.backwardConfigure.get(), true},
                               {self->_parts.mainRun.get(), false},
                               {self->_parts.backwardRun.get(), true}};
        // A copy, so a step that adds a layer cannot disturb the loop; the new layer is not
        // visited.
        const std::vector<AppHostLayer> layers = self->_parts.layers->Layers();
        for (AppHostLayer layer : layers) {
            progress.layer = layer;
            for (const Pass& pass : passes) {
                const AppHostActionsCollection::Actions* listed = pass.actions->GetActions(layer);
                if (!listed)
                    continue;
                // Copied so that reversing leaves the collection as it is and additions made by a
                // step cannot break the iteration. An action added to this same list during the
                // loop is not run.
                AppHostActionsCollection::Actions actions = *listed;
                if (pass.reversed)
                    std::reverse(actions.begin(), actions.end());
                for (const std::shared_ptr<IAppHostAction>& action : actions) {
                    self->NoteAction(*action);
                    progress.queue = action->Queue();
                    progress.serviceName = action->ServiceName();
                    if (self->_parts.progressMonitor)
                        self->_parts.progressMonitor->StepRunning(progress);
                    BootstrapTimeReport::Stopwatch* stopwatch =
                        progress.serviceName.empty() ? nullptr : &report->ServiceStopwatch(progress.serviceName);
                    if (stopwatch)
                        stopwatch->Start();
                    Quib::Task<> step = action->Execute(*self, token);
                    co_await step;
                    if (stopwatch)
                        stopwatch->Stop();
                    // Raised between the two monitor calls, so StepCompleted already counts this
                    // step.
                    ++progress.completedSteps;
                    if (self->_parts.progressMonitor)
                        self->_parts.progressMonitor->StepCompleted(progress);
                    // Checked after the step was reported, so a finished step still counts. A
                    // cancellation during the last action also ends the run here, before the
                    // launch.
                    token.ThrowIfCancellationRequested();
                }
            }
        }

        self->Note("== Broadcast app launch event");
        self->_parts.dispatcher->SetAppHostLaunched();
        if (self->_parts.splash) {
            self->Note("== Hide splash");
            Quib::Task<> hidden = self->_parts.splash->HideAsync(token);
            co_await hidden;
        }
        // The host gives up its share of the splash, while the collections are emptied in place,
        // which the builder sees as well.
        self->_parts.splash.reset();
        self->_parts.layers->Clear();
        for (const Pass& pass : passes)
            pass.actions->Clear();
        // Stopped before the logger receives the report, so that it holds final times, including
        // the hiding of the splash.
        report->Stop();

        self->Note("= AppHost Running Complete");
        if (IBootstrapLogger* logger = self->_parts.logger.get()) {
            BootstrapLoggerExtensions::AddReport<BootstrapTimeReport>(*logger, report);
            // Without autostop the logger stays open after success; a failure stops it either way.
            if (logger->EnableAutostop())
                logger->Stop(true, nullptr);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The report is still null if attaching failed.
        self->Fail(failure, report.get());
        std::rethrow_exception(failure);
    }
}

void CommonAppHost::Note(const std::string& line) const {
    if (_parts.logger)
        BootstrapLoggerExtensions::Log(*_parts.logger, line);
}

void CommonAppHost::NoteAction(const IAppHostAction& action) const {
    if (!_parts.logger)
        return;
    if (action.ServiceName().empty())
        Note(fmt::format("== Execute action {} [Layer: {}, Queue: {}]", action.ToString(), ToString(action.Layer()),
                         ToString(action.Queue())));
    else
        Note(fmt::format("== Execute action {} [Layer: {}, Queue: {}, Service = {}]", action.ToString(),
                         ToString(action.Layer()), ToString(action.Queue()), action.ServiceName()));
}

void CommonAppHost::Fail(const std::exception_ptr& error, BootstrapTimeReport* report) const {
    if (report)
        report->Stop();
    if (_parts.logger)
        _parts.logger->Stop(false, error);
    // Rethrown only to learn the exception's type for the log; Run throws the same error again
    // afterwards, so whoever awaits the task gets it too.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        ::Log::Exception(exception, "the application host's start-up");
    } catch (...) {
        ::Log::Error("the application host's start-up failed with an unknown error");
    }
}

} // namespace Pallix::ApplicationHost
