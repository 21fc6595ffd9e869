#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"

/// The first active component of the loaded scenes that implements I, kept until it is gone; nullptr when there is
/// none, and the next call looks again. Each I keeps its own cache for the run.
template <class I>
I* FindSceneService() {
    static RunStatic<Ref<Component>> cache;
    if (Component* cached = cache->Get())
        return dynamic_cast<I*>(cached);
    if (!World::Exists())
        return nullptr;
    I* found = World::Current().FindFirst<I>();
    *cache = dynamic_cast<Component*>(found);
    return found;
}
