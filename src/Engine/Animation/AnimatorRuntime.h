#pragma once

#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Animation/AnimatorPoser.h"
#include "Engine/Animation/AnimatorStateInfo.h"

#include <optional>
#include <utility>
#include <vector>

/// Plays an animator's compiled graph: takes transitions as their conditions and exit times allow, runs
/// cross-fades, fires clip events, calls the state behaviours, and poses the transforms after each step.
struct AnimatorRuntime : AnimatorGraph {
    explicit AnimatorRuntime(Animator& animator) : AnimatorGraph(animator) {}

    /// Compiles the controller, puts every layer at its entry without using triggers, and creates the behaviours.
    void Bind(AnimatorController* source);
    /// Advances every layer by seconds, then poses the transforms.
    void Step(float seconds);
    ParameterValue* FindParameter(int hash);
    /// The layer and state for a name or hash; layer -1 searches every layer in order.
    std::optional<std::pair<int, int>> FindState(int layerIndex, int hash) const;
    AnimatorStateInfo Info(const Layer& layer, int layerIndex, const Playback& playback) const;

private:
    bool ConditionsHold(const Transition& transition) const;
    void ConsumeTriggers(const Transition& transition);
    int ResolveEntry(Layer& layer, int machine, bool consume);
    int ResolveTarget(Layer& layer, Target target, bool consume);
    float StateLength(const Layer& layer, int state) const;
    float StateSpeed(const Layer& layer, int state) const;
    bool ExitTimeReached(const Layer& layer, const Transition& transition, const Playback& playback) const;
    /// The machines around a state, from the root inwards; none for no state.
    static const std::vector<int>& Chain(const Layer& layer, int state);
    template <class Call>
    void Notify(Layer& layer, int state, const char* hook, Call call);
    void Enter(Layer& layer, int layerIndex, const Playback& playback, int previousState);
    void Exit(Layer& layer, int state, const AnimatorStateInfo& info);
    void SwitchTo(Layer& layer, int layerIndex, int state, float startTime);
    void BeginFade(Layer& layer, int layerIndex, int state, float startTime, float seconds);
    void EndFade(Layer& layer, int layerIndex);
    void Go(Layer& layer, int layerIndex, int state, float normalizedStart, float fadeSeconds);
    bool Allows(const Layer& layer, const Transition& transition, const Playback& playback) const;
    void Take(Layer& layer, int layerIndex, const Transition& transition);
    void TryTransitions(Layer& layer, int layerIndex);
    void FireEvents(const Layer& layer, const Playback& playback);
    void UpdateStates(Layer& layer, int layerIndex);
    void Advance(const Layer& layer, Playback& playback, float seconds) const;
    void StepLayer(int layerIndex, float seconds);

    AnimatorPoser poser;
};
