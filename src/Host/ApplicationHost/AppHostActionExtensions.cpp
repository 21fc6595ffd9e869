/*
 * Wraps a callback in an AppHostAction or AppHostActionAsync and adds it to the builder's
 * configure or run actions, always on the main queue. The namespace chosen decides which of the
 * two it becomes.
 */
#include "Host/ApplicationHost/AppHostActionExtensions.h"

namespace Pallix::AppHostActionExtensions {

// Configure actions run before the run actions of the same layer, but after the run actions of
// every higher layer.
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                                    AppHostAction::Callback callback) {
    return builder.AddConfigureAction(
        std::make_shared<AppHostAction>(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)));
}

// Without a service name the step gets no entry in the time report.
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, AppHostAction::Callback callback) {
    return builder.AddRunAction(std::make_shared<AppHostAction>(layer, std::move(callback)));
}

// Steps with the same service name share one stopwatch, so their times add up.
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                              AppHostAction::Callback callback) {
    return builder.AddRunAction(
        std::make_shared<AppHostAction>(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)));
}

} // namespace Pallix::AppHostActionExtensions

namespace Pallix::AppHostActionAsyncExtensions {

// The run awaits the callback's task before it starts the next step.
IAppHostBuilder& AddConfigureAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                                    AppHostActionAsync::Callback callback) {
    return builder.AddConfigureAction(
        std::make_shared<AppHostActionAsync>(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)));
}

IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, AppHostLayer layer, std::string serviceName,
                              AppHostActionAsync::Callback callback) {
    return builder.AddRunAction(
        std::make_shared<AppHostActionAsync>(layer, AppHostQueue::Main, std::move(serviceName), std::move(callback)));
}

} // namespace Pallix::AppHostActionAsyncExtensions
