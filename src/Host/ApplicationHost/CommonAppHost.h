#pragma once

#include "Host/ApplicationHost/AppHostActionsCollection.h"
#include "Host/ApplicationHost/AppHostLayersCollection.h"
#include "Host/ApplicationHost/BootstrapTimeReport.h"
#include "Host/ApplicationHost/IAppHost.h"
#include "Host/ApplicationHost/IAppSplash.h"
#include "Host/ApplicationHost/IBootstrapLogger.h"
#include "Host/ApplicationHost/IBootstrapProgressMonitor.h"
#include "Host/Ioc/ServiceContainer.h"
#include "Host/Lifecycle/AppLifecycleDispatcher.h"

#include <memory>

namespace Pallix::ApplicationHost {

class CommonAppHostObject;

/// What a builder hands to its host; the host shares each part with the builder rather than copying it.
struct AppHostParts {
    std::shared_ptr<Ioc::ServiceContainer> serviceContainer;
    std::shared_ptr<IAppSplash> splash;
    std::shared_ptr<IBootstrapLogger> logger;
    std::shared_ptr<IBootstrapProgressMonitor> progressMonitor;
    std::shared_ptr<AppHostLayersCollection> layers;
    std::shared_ptr<AppHostActionsCollection> mainConfigure, mainRun, backwardConfigure, backwardRun;
    std::shared_ptr<AppLifecycleDispatcher> dispatcher;
};

/// The application host: attaches itself, starts the platform's side, runs every start-up action layer by layer
/// from the highest number down (in each layer: configure then run, main in order then backward in reverse), and
/// launches the lifecycle. After a successful run only the services, the scene objects and the lifecycle remain;
/// nothing of the host runs per frame.
class CommonAppHost : public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    /// Makes the scene objects "Pallix.AppHost" and "Pallix.AppHost.AlwaysAlive", kept across scenes.
    explicit CommonAppHost(AppHostParts parts);
    CommonAppHost(const CommonAppHost&) = delete;
    CommonAppHost& operator=(const CommonAppHost&) = delete;

    Ioc::IServiceContainer& GetServiceContainer() override { return *_parts.serviceContainer; }
    IAppHostObject& HostObject() override;
    /// Completes within the call when every action does. A failure is logged, stops the run where it happened
    /// (the lifecycle is then not launched) and fails the task; cancellation is looked at between actions.
    Quib::Task<> RunAsync(Quib::CancellationToken token) override;

    IBootstrapLogger* BootstrapLogger() const { return _parts.logger.get(); }
    IBootstrapProgressMonitor* ProgressMonitor() const { return _parts.progressMonitor.get(); }
    AppLifecycleDispatcher& LifecycleDispatcher() const { return *_parts.dispatcher; }
    /// The latest run's report, or nullptr before the first run.
    const BootstrapTimeReport* TimeReport() const { return _timeReport.get(); }
    /// Actions still waiting to run in all four passes.
    int PendingActions() const;

protected:
    /// Starts the platform's side of the host, after the splash and before any action.
    virtual Quib::Task<> RunNativeAsync(Quib::CancellationToken token) = 0;

private:
    static Quib::Task<> Run(std::shared_ptr<CommonAppHost> self, Quib::CancellationToken token);
    void Note(const std::string& line) const;
    void NoteAction(const IAppHostAction& action) const;
    void Fail(const std::exception_ptr& error, BootstrapTimeReport* report) const;

    AppHostParts _parts;
    Ref<CommonAppHostObject> _hostObject;
    std::shared_ptr<BootstrapTimeReport> _timeReport;
};

} // namespace Pallix::ApplicationHost
