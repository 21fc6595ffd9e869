/*
 * Keeps the enabled flag and passes hooks and routines on to the current world.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/RoutineTask.h"
#include "Engine/Scene/World.h"

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // Set before the world is called, so hooks see the new state and a repeated call from a hook
    // returns at once.
    _enabled = enabled;
    // In these states only the flag changes and the world is not told.
    if (_destroying || !_owner->ActiveInHierarchy() || !_created)
        return;
    if (enabled)
        World::Current().EnableComponent(*this);
    else
        World::Current().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    World::Current().StopRoutine(routine);
}

void Component::StopAllRoutines() {
    World::Current().StopRoutinesOf(*this);
}
