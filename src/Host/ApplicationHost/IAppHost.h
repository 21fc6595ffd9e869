#pragma once

#include "Engine/Core/Routine.h"
#include "Host/ApplicationHost/AppHostLayer.h"
#include "Utilities/Async/Task.h"

#include <memory>
#include <string>

class SceneObject;

namespace Pallix {

namespace Ioc {
class IServiceContainer;
}

/// The host's scene object, which outlives scene changes: routines started on it keep running, and children put
/// under it live as long as the host.
class IAppHostObject {
public:
    virtual ~IAppHostObject() = default;
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(RoutineHandle routine) = 0;
    /// Moves an object under the host (keeping its local pose); a missing or destroyed one is ignored.
    virtual void AddChild(Ref<SceneObject> object, HostObjectOptions options) = 0;
};

/// The one application host of the game: its services, its scene object, and the start-up run.
class IAppHost {
public:
    virtual ~IAppHost() = default;
    virtual Ioc::IServiceContainer& GetServiceContainer() = 0;
    /// Throws NullReferenceError once the world has destroyed the host's object.
    virtual IAppHostObject& HostObject() = 0;
    /// Runs every start-up action, layer by layer; the task fails with the first failure.
    virtual Quib::Task<> RunAsync(Quib::CancellationToken token) = 0;
};

/// One start-up step, tagged with when it runs.
class IAppHostAction {
public:
    virtual ~IAppHostAction() = default;
    virtual AppHostLayer Layer() const = 0;
    virtual AppHostQueue Queue() const = 0;
    /// The service the step belongs to, empty for none; steps of one service are timed together.
    virtual const std::string& ServiceName() const = 0;
    virtual Quib::Task<> Execute(IAppHost& host, Quib::CancellationToken token) = 0;
    /// "Type.Method" of the step's callback, or "null".
    virtual std::string ToString() const = 0;
};

class IAppHostBuilder;

/// A bundle of start-up actions that adds itself to a builder.
class IAppHostModule {
public:
    virtual ~IAppHostModule() = default;
    virtual void AttachToAppHostBuilder(IAppHostBuilder& builder) = 0;
    /// Shown in start-up logs; the module's type by default.
    virtual std::string ToString() const;
};

/// Collects start-up actions and modules, then builds the host.
class IAppHostBuilder {
public:
    virtual ~IAppHostBuilder() = default;
    /// A null action is ignored. Throws NotImplementedError for a queue that is not Main or Backward.
    virtual IAppHostBuilder& AddConfigureAction(std::shared_ptr<IAppHostAction> action) = 0;
    virtual IAppHostBuilder& AddRunAction(std::shared_ptr<IAppHostAction> action) = 0;
    /// Attaches the module at once. A null module is ignored; the same module object twice throws
    /// InvalidOperationError unless AllowMultiple.
    virtual IAppHostBuilder& AddModule(std::shared_ptr<IAppHostModule> module,
                                       AddModuleOptions options = AddModuleOptions::None) = 0;
    /// The host, with its scene objects made; needs the Java bridge in the current world.
    virtual std::shared_ptr<IAppHost> Build() = 0;
};

} // namespace Pallix
