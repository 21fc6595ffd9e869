#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"

namespace Quib {

/// A scene component of which one instance serves the run: the first one created registers itself and its object
/// outlives scene changes, and any later one destroys its whole object with an error. T is the concrete component
/// deriving from this. Register both T and MonoSingleton<T> in T's source file.
template <class T>
class MonoSingleton : public Component {
public:
    /// The registered instance, or nullptr (also once it has been destroyed).
    static T* Instance() { return Registered()->Get(); }
    static void SetInstance(T* instance) { *Registered() = instance; }
    /// True while an instance is registered and alive.
    static bool IsReady() { return Instance() != nullptr; }

protected:
    /// Derived components that extend this call it first.
    void OnCreate() override {
        T* registered = Instance();
        if (!registered) {
            SetInstance(static_cast<T*>(this));
            KeepAcrossScenes();
            return;
        }
        if (registered == this)
            return;
        Log::Error("{} was Destroyed because it is a duplicate of {} singleton of type {}.", Owner().Name(),
                   registered->Owner().Name(), TypeName(typeid(T)));
        Destroy(Owner());
    }

private:
    void KeepAcrossScenes() {
        if (Owner().IsTemplate())
            return;
        if (Owner().Parent()) {
            Log::Warning("{} is not a root object, so its singleton {} stays with its scene", Owner().Path(),
                         TypeName(typeid(T)));
            return;
        }
        StartRoutine(MoveAcrossScenes());
    }
    // The move waits for the end of the frame: a singleton may be created while its scene is waking its roots one
    // by one, and taking a root out of that list then would let the next root be passed over.
    Routine MoveAcrossScenes() {
        co_await EndOfFrame();
        if (!Owner().Parent())
            World::Current().KeepAcrossScenes(Owner());
    }

    static RunStatic<Ref<T>>& Registered() {
        static RunStatic<Ref<T>> instance;
        return instance;
    }
};

} // namespace Quib
