#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

struct AnimatorRuntime;

/// Plays an AnimatorController on this object's tree of transforms, stepped once a frame after the tweens. It binds
/// the controller on first use (parameters at their defaults, every layer at its entry) and again after
/// SetController or Rebind. Parameters and states can be named by text or by StringToHash of it. Play and
/// CrossFade take effect at the next step; a state entered in a step shows its start time and advances from the
/// next step. A disabled animator keeps its state and pose.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    /// Each time playing passes an event of a clip of a playing state (both states while cross-fading).
    Event<const ClipEvent&> ClipEventReached;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Binds the new controller at the next use.
    void SetController(Ref<AnimatorController> controller);
    /// Binds the controller again: finds the animated transforms and takes their current pose as the rest pose,
    /// resets the parameters and starts every layer at its entry.
    void Rebind();

    /// Factor on the time every layer sees; 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    /// Setting or reading a parameter that is missing or of another type logs a warning and does nothing (reads
    /// give the type's zero).
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int hash) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    /// Whether a trigger is set and not yet used.
    bool IsTriggerSet(std::string_view name) const;
    bool IsTriggerSet(int hash) const;
    bool HasParameter(std::string_view name) const;

    /// Switches the layer (-1: the first layer that has the state) to a state, by name or full path, at a
    /// normalised time, without a cross-fade. An unknown state logs a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    /// As Play, fading from the playing state over seconds.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0.0f);
    void CrossFade(int stateHash, float seconds, int layer = -1, float normalizedTime = 0.0f);
    bool HasState(int layer, int stateHash) const;

    /// The state the layer plays, or is fading from; an empty record without a controller.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The state the layer is fading to; an empty record when it is not fading.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int LayerCount() const;
    /// -1 for no such layer.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Advances by seconds (before the animator's speed) and poses the transforms; the animators phase calls it
    /// with the frame's time.
    void Update(float seconds);

    /// This animator's copies of the controller's behaviours, states' first, in controller order.
    std::vector<StateBehaviour*> Behaviours() const;
    template <class T>
    T* GetBehaviour() const {
        for (StateBehaviour* behaviour : Behaviours())
            if (T* typed = dynamic_cast<T*>(behaviour))
                return typed;
        return nullptr;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AnimatorRuntime;

    AnimatorRuntime* Bound() const;
    void Request(int layer, int stateHash, std::string_view label, float normalizedTime, float fade);

    Ref<AnimatorController> _controller;
    float _speed = 1.0f;
    bool _unscaledTime = false;

    mutable std::unique_ptr<AnimatorRuntime> _runtime;
    mutable bool _bindWanted = true;
    bool _updating = false;
};
