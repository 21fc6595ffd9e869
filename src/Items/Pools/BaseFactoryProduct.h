#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Items/Pools/IBaseFactoryProduct.h"

/// An object that a factory hands out. It knows nothing of its factory: it only announces that it is done or that
/// it may be thrown away, and the factory that handed it out listens. T is the deriving product type.
template <class T>
class BaseFactoryProduct : public Component, public IBaseFactoryProduct {
public:
    Event<T&> ReturnedToFactory;
    Event<T&> Unloaded;

    /// Stops this product's tweens where they are and announces the return; unheard, it changes nothing.
    void Destroy() override {
        Tweens::Kill(this);
        ReturnedToFactory.Raise(static_cast<T&>(*this));
    }
    /// Stops this product's tweens where they are and announces that it may be thrown away.
    void Unload() override {
        Tweens::Kill(this);
        Unloaded.Raise(static_cast<T&>(*this));
    }
    SceneObject& GetSceneObject() override { return Owner(); }

    /// Returns after delay seconds of game time; at once when the object is inactive.
    void DestroyWithDelay(float delay) {
        if (Owner().ActiveInHierarchy())
            StartRoutine(ReturnAfter(delay));
        else
            Destroy();
    }
    /// The same wait, also in game time.
    void DestroyWithRealtimeDelay(float delay) { DestroyWithDelay(delay); }

private:
    Routine ReturnAfter(float delay) {
        co_await Seconds(delay);
        Destroy();
    }
};
