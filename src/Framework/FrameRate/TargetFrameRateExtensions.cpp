/*
 * Turns a frame rate, a mode, or a function giving either into an action that the application host
 * runs. Each overload wraps its argument in a lambda, Step attaches the names, and AddRunAction
 * registers it on the builder; TargetFrameRateUtils is called only when the action runs.
 */
#include "Framework/FrameRate/TargetFrameRateExtensions.h"

#include "Framework/FrameRate/TargetFrameRateUtils.h"
#include "Host/ApplicationHost/AppHostActionExtensions.h"
#include "Host/Errors.h"

#include <functional>
#include <utility>

namespace ZorvTools::TargetFrameRateExtensions {

namespace {

constexpr auto Layer = Pallix::AppHostLayer::CommonServices;

Pallix::AppHostAction::Callback Step(std::function<void(Pallix::IAppHost&)> function) {
    return {"ZorvTools::TargetFrameRateExtensions", "SetTargetFrameRate", std::move(function)};
}

} // namespace

Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, int rate) {
    // The rate is captured by value, since the lambda runs after this call has returned.
    return Pallix::AppHostActionExtensions::AddRunAction(
        builder, Layer, Step([rate](Pallix::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(rate); }));
}

Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, TargetFrameRateMode mode) {
    return Pallix::AppHostActionExtensions::AddRunAction(
        builder, Layer, Step([mode](Pallix::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(mode); }));
}

Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, std::function<int()> rate) {
    // Checked here so that an empty function fails at this call; invoked during the host's run it
    // would throw std::bad_function_call instead.
    if (!rate)
        throw Pallix::ArgumentNullError("action");
    return Pallix::AppHostActionExtensions::AddRunAction(
        builder, Layer,
        Step([rate = std::move(rate)](Pallix::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(rate()); }));
}

Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder,
                                            std::function<TargetFrameRateMode()> mode) {
    if (!mode)
        throw Pallix::ArgumentNullError("action");
    // This is the one overload that passes a step name.
    return Pallix::AppHostActionExtensions::AddRunAction(
        builder, Layer, "TargetFrameRate",
        Step([mode = std::move(mode)](Pallix::IAppHost&) { TargetFrameRateUtils::SetTargetFrameRate(mode()); }));
}

} // namespace ZorvTools::TargetFrameRateExtensions
