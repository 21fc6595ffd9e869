#pragma once

#include "Host/ApplicationHost/AppHostLayer.h"

#include <string>

namespace Pallix {

/// What a progress monitor is told of the start-up.
class IBootstrapProgressContext {
public:
    virtual ~IBootstrapProgressContext() = default;
};

/// Told before and after each start-up action.
class IBootstrapProgressMonitor {
public:
    virtual ~IBootstrapProgressMonitor() = default;
    virtual void StepRunning(const IBootstrapProgressContext& context) = 0;
    virtual void StepCompleted(const IBootstrapProgressContext& context) = 0;
};

namespace ApplicationHost {

/// The host's progress through its start-up actions.
class BootstrapProgressContext final : public IBootstrapProgressContext {
public:
    /// Actions of the whole run.
    int totalSteps = 0;
    int completedSteps = 0;
    /// The action in progress.
    AppHostLayer layer = AppHostLayer::Default;
    AppHostQueue queue = AppHostQueue::Main;
    std::string serviceName;
};

} // namespace ApplicationHost

} // namespace Pallix
