/*
 * Plays a compiled animator graph: each step moves the layers' states through time, fires clip
 * events, takes transitions and calls state behaviours, then lets the poser write the result. Bind
 * must supply a controller first, since Step does nothing without one. A layer has a current
 * playback and, during a cross-fade, a next one that replaces it when the fade ends. Play requests
 * and transitions meet in Go, which picks a direct switch or a fade. Conditions read parameters
 * shared by all layers, so a trigger used up by one layer is gone for the layers after it.
 */
#include "Engine/Animation/AnimatorRuntime.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/World.h"

#include <algorithm>
#include <cmath>

namespace {

/// Most times one event of a looping clip fires in one step.
constexpr int MostEventRepeats = 1000;

// Brings every parameter to a float so conditions compare one kind of value. Bools and triggers
// become 1 or 0; ints stay exact up to a magnitude of 2^24.
float ValueOf(const AnimatorGraph::ParameterValue& parameter) {
    switch (parameter.type) {
    case ParameterType::Float:
        return parameter.floatValue;
    case ParameterType::Int:
        return float(parameter.intValue);
    default:
        return parameter.boolValue ? 1.0f : 0.0f;
    }
}

} // namespace

void AnimatorRuntime::Bind(AnimatorController* source) {
    controller = source;
    if (!source)
        return;
    Build(*source);
    // The entry is worked out here without using up triggers, as no state is entered yet. The
    // first StepLayer without a play request resolves it again, uses up the triggers and calls the
    // enter hooks.
    for (Layer& layer : layers)
        layer.current.state = ResolveEntry(layer, 0, false);
    poser.Resize(bindings.size());
    for (StateBehaviour* behaviour : animator.Behaviours())
        World::Guard(animator, "state behaviour create", [&] { behaviour->OnCreate(animator); });
}

// All conditions must hold, so an empty list passes. If and IfNot test for nonzero, and Equals and
// NotEqual compare without tolerance. Triggers are only read here, so a transition can be tested
// without being taken.
bool AnimatorRuntime::ConditionsHold(const Transition& transition) const {
    for (const Condition& condition : transition.conditions) {
        float value = ValueOf(parameters[condition.parameter]);
        bool holds = false;
        switch (condition.mode) {
        case ConditionMode::If:
            holds = value != 0.0f;
            break;
        case ConditionMode::IfNot:
            holds = value == 0.0f;
            break;
        case ConditionMode::Greater:
            holds = value > condition.threshold;
            break;
        case ConditionMode::Less:
            holds = value < condition.threshold;
            break;
        case ConditionMode::Equals:
            holds = value == condition.threshold;
            break;
        case ConditionMode::NotEqual:
            holds = value != condition.threshold;
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

// Resets only triggers; an ordinary bool keeps its value after a transition that tested it.
void AnimatorRuntime::ConsumeTriggers(const Transition& transition) {
    for (const Condition& condition : transition.conditions)
        if (parameters[condition.parameter].type == ParameterType::Trigger)
            parameters[condition.parameter].boolValue = false;
}

// Follows entries down through nested machines until a state is found. In each machine the first
// entry transition that holds replaces the default entry. Returns -1 if the entry leads to neither
// a state nor a machine, or if the chain outlasts DeepestChain, as it does when machines enter
// each other in a circle.
int AnimatorRuntime::ResolveEntry(Layer& layer, int machine, bool consume) {
    for (int depth = 0; depth < DeepestChain; ++depth) {
        Target target = layer.machines[machine].entry;
        for (const Transition& transition : layer.machines[machine].entryTransitions)
            if (ConditionsHold(transition)) {
                if (consume)
                    ConsumeTriggers(transition);
                target = transition.target;
                break;
            }
        if (target.kind == Target::Kind::State)
            return target.index;
        if (target.kind != Target::Kind::Machine)
            return -1;
        machine = target.index;
    }
    return -1;
}

// Finds the state that a transition's target ends in, or -1. A machine resolves through its entry.
// An exit carries the index of the machine being left and may lead to another exit, hence the
// bounded loop. With consume false nothing changes, so the result can be asked for in advance.
int AnimatorRuntime::ResolveTarget(Layer& layer, Target target, bool consume) {
    for (int depth = 0; depth < DeepestChain; ++depth) {
        switch (target.kind) {
        case Target::Kind::None:
            return -1;
        case Target::Kind::State:
            return target.index;
        case Target::Kind::Machine:
            return ResolveEntry(layer, target.index, consume);
        case Target::Kind::Exit: {
            const Machine& left = layer.machines[target.index];
            // The root has no parent to go to, so leaving it starts the layer again from its
            // entry.
            if (left.parent < 0)
                return ResolveEntry(layer, 0, consume);
            const Transition* taken = nullptr;
            for (const Transition& transition : left.exits)
                if (ConditionsHold(transition)) {
                    taken = &transition;
                    break;
                }
            // With no exit transition that holds, leaving a machine leads to its parent's entry.
            if (!taken)
                return ResolveEntry(layer, left.parent, consume);
            if (consume)
                ConsumeTriggers(*taken);
            target = taken->target;
            break;
        }
        }
    }
    return -1;
}

// A state without a clip counts as one second long, so normalized times, exit times and relative
// fades still work for it.
float AnimatorRuntime::StateLength(const Layer& layer, int state) const {
    int clip = layer.states[state].clip;
    return clip >= 0 ? clips[clip].length : 1.0f;
}

// The state's own speed times its speed parameter, if it has one: 2 with a parameter at 0.5 gives
// 1. A negative product makes time run backwards in Advance.
float AnimatorRuntime::StateSpeed(const Layer& layer, int state) const {
    const State& described = layer.states[state];
    float factor = described.speedParameter >= 0 ? parameters[described.speedParameter].floatValue : 1.0f;
    return described.speed * factor;
}

AnimatorStateInfo AnimatorRuntime::Info(const Layer& layer, int layerIndex, const Playback& playback) const {
    AnimatorStateInfo info;
    info.layer = layerIndex;
    if (playback.state < 0)
        return info;
    const State& state = layer.states[playback.state];
    info.name = state.name;
    info.fullPath = state.fullPath;
    info.tag = state.tag;
    info.nameHash = state.nameHash;
    info.fullPathHash = state.fullPathHash;
    info.tagHash = state.tagHash;
    info.length = StateLength(layer, playback.state);
    // Normalized time counts loops in its whole part: 5 s into a 2 s clip is 2.5, or halfway
    // through the third pass.
    info.normalizedTime = playback.time / info.length;
    info.speed = StateSpeed(layer, playback.state);
    info.loop = state.loop;
    return info;
}

bool AnimatorRuntime::ExitTimeReached(const Layer& layer, const Transition& transition,
                                      const Playback& playback) const {
    if (!transition.hasExitTime)
        return true;
    float length = StateLength(layer, playback.state);
    float now = playback.time / length;
    float before = playback.previousTime / length;
    // In a looping state, an exit time below 1 comes round in every loop, so the step must have
    // crossed it. For 0.75, going from 1.7 to 1.8 passes because the floor rises from 0 to 1,
    // while 1.8 to 1.9 does not. Other cases only need the time to have been reached.
    if (layer.states[playback.state].loop && transition.exitTime < 1.0f)
        return std::floor(now - transition.exitTime) > std::floor(before - transition.exitTime);
    return now >= transition.exitTime;
}

/// The machines around a state, from the root inwards; none for no state.
const std::vector<int>& AnimatorRuntime::Chain(const Layer& layer, int state) {
    static const std::vector<int> none;
    return state < 0 ? none : layer.states[state].chain;
}

// Calls the state's own behaviours first, then those of the machines around it from the innermost
// out to the root. A behaviour on a machine thus hears the state hooks of all states nested inside
// it.
template <class Call>
void AnimatorRuntime::Notify(Layer& layer, int state, const char* hook, Call call) {
    for (auto& behaviour : layer.states[state].behaviours)
        World::Guard(animator, hook, [&] { call(*behaviour); });
    const std::vector<int>& chain = Chain(layer, state);
    for (auto machine = chain.rbegin(); machine != chain.rend(); ++machine)
        for (auto& behaviour : layer.machines[*machine].behaviours)
            World::Guard(animator, hook, [&] { call(*behaviour); });
}

// Announces a new state. Machines in only one of the two chains are left, innermost first, or
// entered, outermost first; those around both states hear neither hook. The root, index 0, is
// skipped since a layer never leaves it. The state enter hook comes last, so the surrounding
// machines have been entered by then.
void AnimatorRuntime::Enter(Layer& layer, int layerIndex, const Playback& playback, int previousState) {
    const std::vector<int>& before = Chain(layer, previousState);
    const std::vector<int>& after = Chain(layer, playback.state);
    auto contains = [](const std::vector<int>& chain, int machine) {
        return std::find(chain.begin(), chain.end(), machine) != chain.end();
    };
    for (auto machine = before.rbegin(); machine != before.rend(); ++machine)
        if (*machine != 0 && !contains(after, *machine))
            for (auto& behaviour : layer.machines[*machine].behaviours)
                World::Guard(animator, "state machine exit",
                             [&] { behaviour->OnStateMachineExit(animator, layer.machines[*machine].fullPath); });
    for (int machine : after)
        if (machine != 0 && !contains(before, machine))
            for (auto& behaviour : layer.machines[machine].behaviours)
                World::Guard(animator, "state machine enter",
                             [&] { behaviour->OnStateMachineEnter(animator, layer.machines[machine].fullPath); });
    AnimatorStateInfo info = Info(layer, layerIndex, playback);
    Notify(layer, playback.state, "state enter",
           [&](StateBehaviour& behaviour) { behaviour.OnStateEnter(animator, info); });
}

void AnimatorRuntime::Exit(Layer& layer, int state, const AnimatorStateInfo& info) {
    Notify(layer, state, "state exit", [&](StateBehaviour& behaviour) { behaviour.OnStateExit(animator, info); });
}

// Changes state without a fade. The old state's exit hooks run while it is still the current one,
// before the new state is stored and entered.
void AnimatorRuntime::SwitchTo(Layer& layer, int layerIndex, int state, float startTime) {
    Playback previous = layer.current;
    if (previous.state >= 0)
        Exit(layer, previous.state, Info(layer, layerIndex, previous));
    layer.current = {state, startTime, startTime, true};
    Enter(layer, layerIndex, layer.current, previous.state);
}

// The target state is entered when the fade starts, while the old one stays current and gets its
// state exit hook in EndFade. Machine exit hooks run already here, through Enter.
void AnimatorRuntime::BeginFade(Layer& layer, int layerIndex, int state, float startTime, float seconds) {
    layer.next = {state, startTime, startTime, true};
    layer.fading = true;
    layer.fadeElapsed = 0.0f;
    layer.fadeDuration = seconds;
    Enter(layer, layerIndex, layer.next, layer.current.state);
}

void AnimatorRuntime::EndFade(Layer& layer, int layerIndex) {
    // The info must be taken before next overwrites current, so that the exit hook reports the
    // time at which the old state was left.
    AnimatorStateInfo leftInfo = Info(layer, layerIndex, layer.current);
    int left = layer.current.state;
    layer.current = layer.next;
    layer.next = {};
    layer.fading = false;
    if (left >= 0)
        Exit(layer, left, leftInfo);
}

// The start is a fraction of the destination's length: 0.5 in a 3 s clip starts at 1.5 s. Without
// a current state there is nothing to fade from, so the switch is direct even if a fade was asked
// for.
void AnimatorRuntime::Go(Layer& layer, int layerIndex, int state, float normalizedStart, float fadeSeconds) {
    float start = normalizedStart * StateLength(layer, state);
    if (fadeSeconds > 0.0f && layer.current.state >= 0)
        BeginFade(layer, layerIndex, state, start, fadeSeconds);
    else
        SwitchTo(layer, layerIndex, state, start);
}

bool AnimatorRuntime::Allows(const Layer& layer, const Transition& transition, const Playback& playback) const {
    return ConditionsHold(transition) && ExitTimeReached(layer, transition, playback);
}

void AnimatorRuntime::Take(Layer& layer, int layerIndex, const Transition& transition) {
    // The transition's own triggers are reset before the target is resolved, so an entry or exit
    // transition on the way that waits for the same trigger no longer sees it.
    ConsumeTriggers(transition);
    int destination = ResolveTarget(layer, transition.target, true);
    if (destination < 0)
        return;
    // A duration that is not fixed is a fraction of the state being left, not of the destination:
    // 0.25 of a 2 s state fades for 0.5 s.
    float seconds =
        transition.fixedDuration ? transition.duration : transition.duration * StateLength(layer, layer.current.state);
    Go(layer, layerIndex, destination, transition.offset, seconds);
}

// Takes at most one transition per call, the first allowed in list order. It returns right after
// Take, because playing refers to layer.current, which a switch replaces.
void AnimatorRuntime::TryTransitions(Layer& layer, int layerIndex) {
    const Playback& playing = layer.current;
    if (playing.state < 0)
        return;
    // Any-state transitions go before the state's own, and since the chain runs from the root
    // inwards, those of outer machines go first.
    for (int machine : Chain(layer, playing.state))
        for (const Transition& transition : layer.machines[machine].anyState) {
            if (!Allows(layer, transition, playing))
                continue;
            // The target may be a machine or an exit, so it is resolved to a state to learn
            // whether it leads back to the playing one. This is a trial, so it must not use up
            // triggers.
            if (!transition.canTransitionToSelf && ResolveTarget(layer, transition.target, false) == playing.state)
                continue;
            Take(layer, layerIndex, transition);
            return;
        }
    for (const Transition& transition : layer.states[playing.state].transitions)
        if (Allows(layer, transition, playing)) {
            Take(layer, layerIndex, transition);
            return;
        }
}

// Raises the events passed in the last Advance. A playback entered in this step, standing still or
// running backwards raises none.
void AnimatorRuntime::FireEvents(const Layer& layer, const Playback& playback) {
    if (playback.state < 0 || playback.fresh || !(playback.time > playback.previousTime))
        return;
    int clip = layer.states[playback.state].clip;
    if (clip < 0 || size_t(clip) >= controller->clips.size())
        return;
    const float length = clips[clip].length;
    const bool loop = layer.states[playback.state].loop;
    const float from = playback.previousTime, to = playback.time;
    // Handlers may add events to the clip, so it is looked up again for each one.
    for (size_t i = 0; controller && i < controller->clips[clip].events.size(); ++i) {
        const float time = controller->clips[clip].events[i].time;
        int times = 0;
        if (!loop) {
            bool passed = from <= time && time < to;
            bool atEnd = time >= length && from < length && to >= length;
            times = passed || atEnd ? 1 : 0;
        } else {
            // Counts the loops in which the event falls from the old time up to, but not
            // including, the new one. The first candidate lies at or before the old time. With
            // length 2, event at 0.5 and a step from 1 to 5, the candidates are 0.5, 2.5, 4.5 and
            // 6.5, so it fires twice.
            float first = std::floor((from - time) / length);
            for (int k = 0; k < MostEventRepeats; ++k) {
                float at = time + (first + float(k)) * length;
                if (at >= to)
                    break;
                times += at >= from;
            }
        }
        if (times == 0)
            continue;
        // Raised from a copy, because a handler that adds events can move the list's elements.
        ClipEvent event = controller->clips[clip].events[i];
        for (int k = 0; k < times; ++k)
            animator.ClipEventReached.Raise(event);
    }
}

// During a fade both states get updates, the one being left first. A state entered in this step is
// updated too.
void AnimatorRuntime::UpdateStates(Layer& layer, int layerIndex) {
    for (const Playback* playback : {&layer.current, layer.fading ? &layer.next : nullptr}) {
        if (!playback || playback->state < 0)
            continue;
        AnimatorStateInfo info = Info(layer, layerIndex, *playback);
        Notify(layer, playback->state, "state update",
               [&](StateBehaviour& behaviour) { behaviour.OnStateUpdate(animator, info); });
    }
}

// The old time is kept because ExitTimeReached and FireEvents work on the span between the two. A
// fresh playback stays put, so its start time is shown for one step.
void AnimatorRuntime::Advance(const Layer& layer, Playback& playback, float seconds) const {
    if (playback.state < 0 || playback.fresh)
        return;
    playback.previousTime = playback.time;
    playback.time += seconds * StateSpeed(layer, playback.state);
}

// Runs one layer through a step in fixed order: request or first entry, time, events, end of fade,
// transitions, updates. Events come before transitions, so those passed in this step still fire
// for a state that is then left.
void AnimatorRuntime::StepLayer(int layerIndex, float seconds) {
    Layer& layer = layers[layerIndex];
    // Playbacks entered in the previous step have shown their start time and may advance from here
    // on.
    layer.current.fresh = false;
    layer.next.fresh = false;
    if (layer.request) {
        PlayRequest request = *layer.request;
        layer.request.reset();
        layer.started = true;
        // A running fade is finished at once, so the request starts from that fade's target and
        // the state being left still gets its exit hook.
        if (layer.fading)
            EndFade(layer, layerIndex);
        Go(layer, layerIndex, request.state, request.normalizedTime, request.fade);
    } else if (!layer.started) {
        layer.started = true;
        layer.current.state = ResolveEntry(layer, 0, true);
        if (layer.current.state >= 0) {
            // The first entry has no state to leave, hence -1, which makes Enter treat all
            // machines around the state except the root as newly entered.
            layer.current = {layer.current.state, 0.0f, 0.0f, true};
            Enter(layer, layerIndex, layer.current, -1);
        }
    }
    Advance(layer, layer.current, seconds);
    // A fade begun by a request in this step does not progress yet, matching its fresh target
    // state. Elapsed time grows by the absolute step, so a fade also ends when time is stepped
    // backwards.
    if (layer.fading && !layer.next.fresh) {
        Advance(layer, layer.next, seconds);
        layer.fadeElapsed += std::abs(seconds);
    }
    FireEvents(layer, layer.current);
    if (layer.fading)
        FireEvents(layer, layer.next);
    // The fade ends before transitions are tried, so the state just arrived at can be left in the
    // same step. While a fade still runs, no transition is considered.
    if (layer.fading && layer.fadeElapsed >= layer.fadeDuration)
        EndFade(layer, layerIndex);
    if (!layer.fading)
        TryTransitions(layer, layerIndex);
    UpdateStates(layer, layerIndex);
}

// All layers move before the poser runs once, so the pose mixes layers that have reached the same
// step.
void AnimatorRuntime::Step(float seconds) {
    if (!controller)
        return;
    for (size_t l = 0; l < layers.size(); ++l)
        StepLayer(int(l), seconds);
    poser.Apply(*this);
}

// Returns the first parameter with this hash, or null if there is none.
AnimatorGraph::ParameterValue* AnimatorRuntime::FindParameter(int hash) {
    for (ParameterValue& parameter : parameters)
        if (parameter.hash == hash)
            return &parameter;
    return nullptr;
}

/// The layer and state for a name or hash; layer -1 searches every layer in order.
std::optional<std::pair<int, int>> AnimatorRuntime::FindState(int layerIndex, int hash) const {
    for (size_t l = 0; l < layers.size(); ++l) {
        if (layerIndex >= 0 && int(l) != layerIndex)
            continue;
        const Layer& layer = layers[l];
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].nameHash == hash || layer.states[s].fullPathHash == hash)
                return std::pair(int(l), int(s));
        // Paths without the layer's name are tried only after no plain name or full path in this
        // layer matched. In a layer "Base", the state "Base.Move.Run" is also found by the hash of
        // "Move.Run".
        std::string prefix = layer.name + ".";
        for (size_t s = 0; s < layer.states.size(); ++s) {
            std::string_view inLayer = std::string_view(layer.states[s].fullPath).substr(prefix.size());
            if (AnimatorHash(inLayer) == hash)
                return std::pair(int(l), int(s));
        }
    }
    return std::nullopt;
}
