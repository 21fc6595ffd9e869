#pragma once

#include "Engine/Scene/Component.h"

namespace ZorvTools {

/// A component whose lifecycle calls can be held back until the game is ready for them. While the hold is on
/// (it is when a run starts), the engine's calls only record how far the component got; on release each component
/// created meanwhile catches up with the calls it missed, in the order it was created. Derived classes override
/// the Deferred hooks instead of the engine's.
class DeferredBehaviour : public Component {
public:
    /// The last lifecycle call received from the engine.
    enum class State { None = 0, Created = 1, Enabled = 2, Started = 3, Disabled = 4, Destroyed = 5 };

    /// Holds back the calls of components created from now on.
    static void SetDeferredFlag();
    /// Releases the hold and lets every waiting component catch up.
    static void InvokeDeferredEvents();
    static bool IsDeferred();

    State GetState() const { return _state; }

protected:
    virtual void DeferredAwake() {}
    virtual void DeferredOnEnable() {}
    virtual void DeferredStart() {}
    virtual void DeferredUpdate() {}
    virtual void DeferredOnDisable() {}
    virtual void DeferredOnDestroy() {}

    void OnCreate() final;
    void OnEnable() final;
    void OnStart() final;
    void OnUpdate() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    void CatchUp();

    State _state = State::None;
    bool _startCalled = false;
};

} // namespace ZorvTools
