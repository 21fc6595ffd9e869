#pragma once

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"

namespace ZorvTools {

/// Base of manager components that the scenes hold one of. Nothing registers itself: the first Instance() call
/// after the cached component is gone looks through the loaded scenes again. T is the deriving component.
/// Register T with this base, and this base with Component, in T's source file.
template <class T>
class Singleton : public Component {
public:
    /// The cached component, or else the first active T of the loaded scenes, which is then cached; nullptr when
    /// there is none, and the next call looks again.
    static T* Instance() {
        Ref<T>& cached = *Cache();
        if (T* live = cached.Get())
            return live;
        if (!World::Exists())
            return nullptr;
        cached = World::Current().FindFirst<T>();
        return cached.Get();
    }
    /// Whether Instance() gives a live component; looks it up as Instance() does.
    static bool IsReady() { return Instance() != nullptr; }

protected:
    Singleton() = default;

    /// Forgets this component if it is the cached one; a derived OnDestroy calls this.
    void OnDestroy() override {
        Ref<T>& cached = *Cache();
        if (cached.Get() == static_cast<T*>(this))
            cached = nullptr;
    }

private:
    static RunStatic<Ref<T>>& Cache() {
        static RunStatic<Ref<T>> cache;
        return cache;
    }
};

} // namespace ZorvTools
