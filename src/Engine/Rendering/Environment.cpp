/*
 * Holds the run's one Environment, which Current returns by reference.
 */
#include "Engine/Rendering/Environment.h"

#include "Engine/Core/RunState.h"

Environment& Environment::Current() {
    static RunStatic<Environment> environment;
    return *environment;
}
