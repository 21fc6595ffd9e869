#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/ComponentType.h"

#include <algorithm>
#include <vector>

class SceneObject;
class Transform;

/// A part of a scene object's behaviour. The world creates components and calls their hooks; a component may
/// disable or destroy itself, or switch its children, in any hook. Override hooks as protected members.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    /// The scene object this component is on; always set while the component exists.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *_type; }

    bool Enabled() const { return _enabled; }
    /// Enabling calls the enable hook (and queues the first start) when the object is active; disabling calls
    /// the disable hook. Routines keep running either way.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Runs the routine's first step now, then once per frame until it ends. It stops with StopRoutine, when the
    /// object is deactivated or destroyed, but not when only this component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine of any component; a stale handle is harmless.
    void StopRoutine(RoutineHandle routine);
    /// Stops every routine this component started.
    void StopAllRoutines();

    /// The first component of type T (or derived) on this component's object.
    template <class T>
    T* GetComponent() const;

protected:
    /// Runs once, when the component first exists on an active object (also when it is disabled).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once before the first frame in which the component is enabled; no per-frame hook runs before it.
    virtual void OnStart() {}
    /// Runs before each fixed physics step of 0.02 s.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Runs when the component is really destroyed, after its disable hook.
    virtual void OnDestroy() {}
    /// The application was paused (true) or resumed (false).
    virtual void OnPause(bool paused) {}
    virtual void OnFocus(bool focused) {}
    /// The application is about to exit; every object is destroyed after this.
    virtual void OnQuit() {}
    /// Trigger contacts, raised to both sides, also to disabled components.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class World;
    friend class SceneObject;
    friend class ContactDispatch;

    SceneObject* _owner = nullptr;
    const ComponentType* _type = nullptr;
    uint64_t _sequence = 0; ///< creation order, for a stable order within one execution order
    bool _enabled = true;
    bool _created = false;
    bool _enableHooked = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroying = false;
};

/// The components of a list that are still alive, active and enabled, in the order they were created.
template <class T>
std::vector<T*> ActiveAndEnabledOf(const std::vector<Ref<T>>& list) {
    std::vector<T*> live;
    for (const Ref<T>& entry : list)
        if (T* component = entry.Get(); component && component->IsActiveAndEnabled())
            live.push_back(component);
    std::sort(live.begin(), live.end(), [](T* a, T* b) { return a->InstanceId() < b->InstanceId(); });
    return live;
}

namespace detail {

template <class T>
struct HookProbe : T {
    static HookSet Probe() {
        HookSet hooks;
        hooks.physicsStep = !std::is_same_v<decltype(&HookProbe::OnPhysicsStep), void (Component::*)()>;
        hooks.update = !std::is_same_v<decltype(&HookProbe::OnUpdate), void (Component::*)()>;
        hooks.lateUpdate = !std::is_same_v<decltype(&HookProbe::OnLateUpdate), void (Component::*)()>;
        hooks.triggers = !std::is_same_v<decltype(&HookProbe::OnTriggerEnter), void (Component::*)(Collider&)> ||
                         !std::is_same_v<decltype(&HookProbe::OnTriggerStay), void (Component::*)(Collider&)> ||
                         !std::is_same_v<decltype(&HookProbe::OnTriggerExit), void (Component::*)(Collider&)>;
        hooks.collisions =
            !std::is_same_v<decltype(&HookProbe::OnCollisionEnter), void (Component::*)(const Collision&)> ||
            !std::is_same_v<decltype(&HookProbe::OnCollisionExit), void (Component::*)(const Collision&)>;
        return hooks;
    }
};

template <class T>
HookSet HooksOf() {
    if constexpr (std::is_final_v<T>)
        return HookSet{true, true, true, true, true};
    else
        return HookProbe<T>::Probe();
}

} // namespace detail
