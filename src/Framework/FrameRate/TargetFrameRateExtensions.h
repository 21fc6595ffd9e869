#pragma once

#include "Framework/FrameRate/TargetFrameRateMode.h"
#include "Host/ApplicationHost/IAppHost.h"

#include <functional>

// Setting the game's frame rate as a step of the application host's run, in the common services' layer. Each
// gives the builder back, for chaining.
namespace ZorvTools::TargetFrameRateExtensions {

Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, int rate);
/// The rate that the mode picks from the screen's rates when the host runs.
Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, TargetFrameRateMode mode);
/// Asks rate for the rate when the host runs; throws ArgumentNullError naming "action" when rate is empty.
Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder, std::function<int()> rate);
/// Asks mode for the mode when the host runs, in a step named "TargetFrameRate"; throws ArgumentNullError naming
/// "action" when mode is empty.
Pallix::IAppHostBuilder& SetTargetFrameRate(Pallix::IAppHostBuilder& builder,
                                            std::function<TargetFrameRateMode()> mode);

} // namespace ZorvTools::TargetFrameRateExtensions
