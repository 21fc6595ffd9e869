#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

#include <functional>

namespace ZorvTools {

/// How a splash runs the game's start-up behind it.
struct AppSimpleSplashOptions {
    /// Seconds of real time waited once the publisher's services are ready.
    float DelayAfterVexoKitInitialization = 0;
    /// Seconds of real time waited once the start-up routine has ended.
    float DelayAfterInitialization = 0;
    /// Seconds of real time the splash stays at least, from the start of its sequence.
    float MinDuration = 1.2f;
    /// The game's start-up, run to its end; given a copy of these options.
    std::function<Routine(AppSimpleSplashOptions)> InitializationRoutine;
    /// Runs just before the fade-out.
    ::Callback<> Callback;
};

} // namespace ZorvTools
