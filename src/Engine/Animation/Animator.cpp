#include "Engine/Animation/Animator.h"

#include "Engine/Animation/AnimatorStepper.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/System/Log.h"

#include <cmath>
#include <optional>

REGISTER_COMPONENT(Animator, Component);

namespace {

/// Parts of a pose that a clip may drive, as bits.
enum PoseGroup : uint8_t {
    PositionGroup = 1,
    RotationGroup = 2,
    ScaleGroup = 4,
    ActiveGroup = 8,
};

uint8_t GroupOf(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ:
        return PositionGroup;
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ:
        return ScaleGroup;
    case AnimatedProperty::Active:
        return ActiveGroup;
    default:
        return RotationGroup;
    }
}

/// Machines nest no deeper than this, and entries and exits chain no longer, so a cycle in content cannot hang.
constexpr int DeepestChain = 64;
/// Most times one event of a looping clip fires in one step.
constexpr int MostEventRepeats = 1000;

struct Pose {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    bool active = true;
};

struct Binding {
    std::string path;
    Ref<Transform> transform;
    Pose rest;
    Vector3 restEuler{0.0f};
    uint8_t groups = 0; ///< what any clip drives here
};

struct Track {
    int binding = 0;
    AnimatedProperty property = AnimatedProperty::PositionX;
    size_t curve = 0; ///< index in the clip's curves
};

struct BoundClip {
    std::vector<Track> tracks;
    float length = 1.0f;
};

struct Target {
    enum class Kind : uint8_t { None, State, Machine, Exit };
    Kind kind = Kind::None;
    int index = -1; ///< a state, a machine, or for Exit the machine left
};

struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct Transition {
    Target target;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool fixedDuration = true;
    float offset = 0.0f;
    bool canTransitionToSelf = false;
};

struct State {
    std::string name, fullPath, tag;
    int nameHash = 0, fullPathHash = 0, tagHash = 0;
    int clip = -1;
    float speed = 1.0f;
    int speedParameter = -1;
    bool loop = true;
    int machine = 0;
    std::vector<int> chain; ///< the machines around the state, from the root inwards
    std::vector<Transition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

struct Machine {
    std::string name, fullPath;
    int parent = -1;
    int firstState = 0;
    int stateCount = 0;
    std::vector<int> children;
    Target entry;
    std::vector<Transition> entryTransitions, anyState, exits;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

struct Playback {
    int state = -1;
    float time = 0.0f; ///< seconds of the clip, growing over loops
    float previousTime = 0.0f;
    bool fresh = false; ///< entered in this step: it shows its start time and does not advance yet
};

struct PlayRequest {
    int state = -1;
    float normalizedTime = 0.0f;
    float fade = 0.0f; ///< seconds
};

struct Layer {
    std::string name;
    float weight = 1.0f;
    std::vector<Machine> machines; ///< the root first
    std::vector<State> states;
    std::vector<uint8_t> groups; ///< per binding: what this layer's clips drive
    Playback current, next;
    bool fading = false;
    float fadeElapsed = 0.0f, fadeDuration = 0.0f;
    bool started = false;
    std::optional<PlayRequest> request;
};

struct ParameterValue {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
};

std::string_view TypeLabel(ParameterType type) {
    switch (type) {
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    case ParameterType::Bool:
        return "bool";
    case ParameterType::Trigger:
        return "trigger";
    }
    return "parameter";
}

float ValueOf(const ParameterValue& parameter) {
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

/// The animator's own compiled copy of its controller's graph, with the play state of every layer.
struct AnimatorRuntime {
    explicit AnimatorRuntime(Animator& animator) : animator(animator) {}

    Animator& animator;
    Ref<AnimatorController> controller;
    std::vector<ParameterValue> parameters;
    std::vector<Binding> bindings;
    std::vector<BoundClip> clips;
    std::vector<Layer> layers;
    std::vector<Pose> sampleA, sampleB, layerPose, finalPose;
    std::vector<Vector3> eulers;
    std::vector<Quaternion> quaternions;
    std::vector<uint8_t> rotationKinds; ///< per binding while sampling: 0 untouched, 1 Euler curves, 2 quaternion

    // Binding ----------------------------------------------------------------------------------------------------

    void Bind(AnimatorController* source) {
        controller = source;
        if (!source)
            return;
        for (const AnimatorParameter& parameter : source->parameters) {
            ParameterValue value;
            value.name = parameter.name;
            value.hash = AnimatorHash(parameter.name);
            value.type = parameter.type;
            value.floatValue = parameter.defaultFloat;
            value.intValue = parameter.defaultInt;
            value.boolValue = parameter.type == ParameterType::Bool && parameter.defaultBool;
            parameters.push_back(std::move(value));
        }
        for (const AnimationClip& clip : source->clips) {
            BoundClip bound;
            bound.length = clip.Length();
            for (size_t i = 0; i < clip.curves.size(); ++i) {
                int binding = BindingFor(clip.curves[i].path);
                if (binding < 0)
                    continue;
                bindings[binding].groups |= GroupOf(clip.curves[i].property);
                bound.tracks.push_back({binding, clip.curves[i].property, i});
            }
            clips.push_back(std::move(bound));
        }
        for (const AnimatorLayer& layer : source->layers)
            CompileLayer(layer);
        for (Layer& layer : layers)
            layer.current.state = ResolveEntry(layer, 0, false);
        size_t count = bindings.size();
        sampleA.resize(count);
        sampleB.resize(count);
        layerPose.resize(count);
        finalPose.resize(count);
        eulers.resize(count);
        quaternions.resize(count);
        rotationKinds.resize(count);
        for (StateBehaviour* behaviour : animator.Behaviours())
            World::Guard(animator, "state behaviour create", [&] { behaviour->OnCreate(animator); });
    }

    int BindingFor(const std::string& path) {
        for (size_t i = 0; i < bindings.size(); ++i)
            if (bindings[i].path == path)
                return int(i);
        Transform& root = animator.GetTransform();
        Transform* transform = path.empty() ? &root : root.Find(path);
        if (!transform)
            return -1;
        Binding binding;
        binding.path = path;
        binding.transform = transform;
        binding.rest.position = transform->LocalPosition();
        binding.rest.rotation = transform->LocalRotation();
        binding.rest.scale = transform->LocalScale();
        binding.rest.active = transform->Owner().ActiveSelf();
        binding.restEuler = transform->LocalEulerAngles();
        bindings.push_back(std::move(binding));
        return int(bindings.size()) - 1;
    }

    int ParameterIndex(std::string_view name) const {
        for (size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == name)
                return int(i);
        return -1;
    }

    int ClipIndex(std::string_view name) const {
        for (size_t i = 0; i < controller->clips.size(); ++i)
            if (controller->clips[i].name == name)
                return int(i);
        return -1;
    }

    void ContentError(const Layer& layer, std::string_view what) const {
        Log::Error("the animator controller \"{}\" of {}, layer {}: {}", controller->name, animator.Owner().Path(),
                   layer.name, what);
    }

    void CompileLayer(const AnimatorLayer& source) {
        Layer& layer = layers.emplace_back();
        layer.name = source.name;
        layer.weight = source.weight;
        layer.groups.assign(bindings.size(), 0);
        AddMachine(layer, source.machine, -1, source.name, 0);
        LinkMachine(layer, source.machine, 0, 0);
        for (State& state : layer.states)
            for (int machine = state.machine; machine >= 0; machine = layer.machines[machine].parent)
                state.chain.insert(state.chain.begin(), machine);
        for (const State& state : layer.states)
            if (state.clip >= 0)
                for (const Track& track : clips[state.clip].tracks)
                    layer.groups[track.binding] |= GroupOf(track.property);
    }

    /// First pass: states and machines, so that transitions can name any of them.
    int AddMachine(Layer& layer, const AnimatorStateMachine& source, int parent, const std::string& path, int depth) {
        int index = int(layer.machines.size());
        Machine& machine = layer.machines.emplace_back();
        machine.name = source.name;
        machine.fullPath = path;
        machine.parent = parent;
        machine.firstState = int(layer.states.size());
        machine.stateCount = int(source.states.size());
        for (const AnimatorState& sourceState : source.states) {
            State& state = layer.states.emplace_back();
            state.name = sourceState.name;
            state.fullPath = path + "." + sourceState.name;
            state.tag = sourceState.tag;
            state.nameHash = AnimatorHash(state.name);
            state.fullPathHash = AnimatorHash(state.fullPath);
            state.tagHash = AnimatorHash(state.tag);
            state.speed = sourceState.speed;
            state.loop = sourceState.loop;
            state.machine = index;
            if (!sourceState.clip.empty() && (state.clip = ClipIndex(sourceState.clip)) < 0)
                ContentError(layer, fmt::format("the state \"{}\" plays the unknown clip \"{}\"", state.fullPath,
                                                sourceState.clip));
            if (!sourceState.speedParameter.empty()) {
                state.speedParameter = ParameterIndex(sourceState.speedParameter);
                if (state.speedParameter < 0 || parameters[state.speedParameter].type != ParameterType::Float) {
                    ContentError(layer, fmt::format("the state \"{}\" takes its speed from \"{}\", not a float "
                                                    "parameter",
                                                    state.fullPath, sourceState.speedParameter));
                    state.speedParameter = -1;
                }
            }
            state.behaviours = Instantiate(sourceState.behaviours);
        }
        layer.machines[index].behaviours = Instantiate(source.behaviours);
        if (depth >= DeepestChain) {
            ContentError(layer, "machines nest too deep");
            return index;
        }
        for (const AnimatorStateMachine& child : source.machines) {
            int childIndex = AddMachine(layer, child, index, path + "." + child.name, depth + 1);
            layer.machines[index].children.push_back(childIndex);
        }
        return index;
    }

    static std::vector<std::unique_ptr<StateBehaviour>>
    Instantiate(const std::vector<std::shared_ptr<StateBehaviour>>& prototypes) {
        std::vector<std::unique_ptr<StateBehaviour>> made;
        CloneContext context;
        for (const auto& prototype : prototypes)
            if (prototype)
                made.push_back(prototype->Instantiate(context));
        return made;
    }

    /// Second pass, in the same order as the first: transitions and entries.
    int LinkMachine(Layer& layer, const AnimatorStateMachine& source, int index, int depth) {
        Machine& machine = layer.machines[index];
        for (int i = 0; i < machine.stateCount; ++i) {
            std::vector<Transition> transitions = Compile(layer, source.states[i].transitions, index);
            layer.states[machine.firstState + i].transitions = std::move(transitions);
        }
        Target entry;
        if (!source.entry.empty())
            entry = Resolve(layer, source.entry, index);
        else if (machine.stateCount > 0)
            entry = {Target::Kind::State, machine.firstState};
        else if (!machine.children.empty())
            entry = {Target::Kind::Machine, machine.children.front()};
        if (!source.entry.empty() && entry.kind == Target::Kind::None)
            ContentError(layer,
                         fmt::format("the machine \"{}\" enters the unknown \"{}\"", machine.fullPath, source.entry));
        std::vector<Transition> entryTransitions = Compile(layer, source.entryTransitions, index);
        std::vector<Transition> anyState = Compile(layer, source.anyStateTransitions, index);
        int parent = layer.machines[index].parent;
        std::vector<Transition> exits = Compile(layer, source.exitTransitions, parent >= 0 ? parent : index);
        Machine& linked = layer.machines[index];
        linked.entry = entry;
        linked.entryTransitions = std::move(entryTransitions);
        linked.anyState = std::move(anyState);
        linked.exits = std::move(exits);
        if (depth < DeepestChain)
            for (size_t i = 0; i < source.machines.size() && i < layer.machines[index].children.size(); ++i)
                LinkMachine(layer, source.machines[i], layer.machines[index].children[i], depth + 1);
        return index;
    }

    std::vector<Transition> Compile(Layer& layer, const std::vector<AnimatorTransition>& sources, int machine) {
        std::vector<Transition> compiled;
        for (const AnimatorTransition& source : sources) {
            Transition transition;
            transition.target =
                source.toExit ? Target{Target::Kind::Exit, machine} : Resolve(layer, source.to, machine);
            if (transition.target.kind == Target::Kind::None) {
                ContentError(layer, fmt::format("a transition in \"{}\" goes to the unknown \"{}\"",
                                                layer.machines[machine].fullPath, source.to));
                continue;
            }
            bool known = true;
            for (const AnimatorCondition& sourceCondition : source.conditions) {
                int parameter = ParameterIndex(sourceCondition.parameter);
                if (parameter < 0) {
                    ContentError(layer, fmt::format("a transition to \"{}\" tests the unknown parameter \"{}\"",
                                                    source.to, sourceCondition.parameter));
                    known = false;
                    break;
                }
                transition.conditions.push_back({parameter, sourceCondition.mode, sourceCondition.threshold});
            }
            if (!known)
                continue;
            transition.hasExitTime = source.hasExitTime;
            transition.exitTime = source.exitTime;
            transition.duration = std::max(0.0f, source.duration);
            transition.fixedDuration = source.fixedDuration;
            transition.offset = source.offset;
            transition.canTransitionToSelf = source.canTransitionToSelf;
            compiled.push_back(std::move(transition));
        }
        return compiled;
    }

    /// A name seen from a machine: its own states and machines, a path from the root, or a name unique in the layer.
    Target Resolve(const Layer& layer, std::string_view name, int machineIndex) const {
        const Machine& machine = layer.machines[machineIndex];
        for (int i = 0; i < machine.stateCount; ++i)
            if (layer.states[machine.firstState + i].name == name)
                return {Target::Kind::State, machine.firstState + i};
        for (int child : machine.children)
            if (layer.machines[child].name == name)
                return {Target::Kind::Machine, child};
        std::string_view inLayer = name;
        if (inLayer.starts_with(layer.name) && inLayer.size() > layer.name.size() && inLayer[layer.name.size()] == '.')
            inLayer.remove_prefix(layer.name.size() + 1);
        std::string path = layer.name + "." + std::string(inLayer);
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].fullPath == path)
                return {Target::Kind::State, int(i)};
        for (size_t i = 1; i < layer.machines.size(); ++i)
            if (layer.machines[i].fullPath == path)
                return {Target::Kind::Machine, int(i)};
        Target found;
        int matches = 0;
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) {
                found = {Target::Kind::State, int(i)};
                ++matches;
            }
        if (matches == 0)
            for (size_t i = 1; i < layer.machines.size(); ++i)
                if (layer.machines[i].name == name) {
                    found = {Target::Kind::Machine, int(i)};
                    ++matches;
                }
        return matches == 1 ? found : Target{};
    }

    // Conditions and targets --------------------------------------------------------------------------------------

    bool ConditionsHold(const Transition& transition) const {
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

    void ConsumeTriggers(const Transition& transition) {
        for (const Condition& condition : transition.conditions)
            if (parameters[condition.parameter].type == ParameterType::Trigger)
                parameters[condition.parameter].boolValue = false;
    }

    int ResolveEntry(Layer& layer, int machine, bool consume) {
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

    int ResolveTarget(Layer& layer, Target target, bool consume) {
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
                if (left.parent < 0)
                    return ResolveEntry(layer, 0, consume);
                const Transition* taken = nullptr;
                for (const Transition& transition : left.exits)
                    if (ConditionsHold(transition)) {
                        taken = &transition;
                        break;
                    }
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

    // Time --------------------------------------------------------------------------------------------------------

    float StateLength(const Layer& layer, int state) const {
        int clip = layer.states[state].clip;
        return clip >= 0 ? clips[clip].length : 1.0f;
    }

    float StateSpeed(const Layer& layer, int state) const {
        const State& described = layer.states[state];
        float factor = described.speedParameter >= 0 ? parameters[described.speedParameter].floatValue : 1.0f;
        return described.speed * factor;
    }

    AnimatorStateInfo Info(const Layer& layer, int layerIndex, const Playback& playback) const {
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
        info.normalizedTime = playback.time / info.length;
        info.speed = StateSpeed(layer, playback.state);
        info.loop = state.loop;
        return info;
    }

    bool ExitTimeReached(const Layer& layer, const Transition& transition, const Playback& playback) const {
        if (!transition.hasExitTime)
            return true;
        float length = StateLength(layer, playback.state);
        float now = playback.time / length;
        float before = playback.previousTime / length;
        if (layer.states[playback.state].loop && transition.exitTime < 1.0f)
            return std::floor(now - transition.exitTime) > std::floor(before - transition.exitTime);
        return now >= transition.exitTime;
    }

    // Behaviour calls ---------------------------------------------------------------------------------------------

    /// The machines around a state, from the root inwards; none for no state.
    static const std::vector<int>& Chain(const Layer& layer, int state) {
        static const std::vector<int> none;
        return state < 0 ? none : layer.states[state].chain;
    }

    template <class Call>
    void Notify(Layer& layer, int state, const char* hook, Call call) {
        for (auto& behaviour : layer.states[state].behaviours)
            World::Guard(animator, hook, [&] { call(*behaviour); });
        const std::vector<int>& chain = Chain(layer, state);
        for (auto machine = chain.rbegin(); machine != chain.rend(); ++machine)
            for (auto& behaviour : layer.machines[*machine].behaviours)
                World::Guard(animator, hook, [&] { call(*behaviour); });
    }

    void Enter(Layer& layer, int layerIndex, const Playback& playback, int previousState) {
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

    void Exit(Layer& layer, int state, const AnimatorStateInfo& info) {
        Notify(layer, state, "state exit", [&](StateBehaviour& behaviour) { behaviour.OnStateExit(animator, info); });
    }

    // Playing ----------------------------------------------------------------------------------------------------

    void SwitchTo(Layer& layer, int layerIndex, int state, float startTime) {
        Playback previous = layer.current;
        if (previous.state >= 0)
            Exit(layer, previous.state, Info(layer, layerIndex, previous));
        layer.current = {state, startTime, startTime, true};
        Enter(layer, layerIndex, layer.current, previous.state);
    }

    void BeginFade(Layer& layer, int layerIndex, int state, float startTime, float seconds) {
        layer.next = {state, startTime, startTime, true};
        layer.fading = true;
        layer.fadeElapsed = 0.0f;
        layer.fadeDuration = seconds;
        Enter(layer, layerIndex, layer.next, layer.current.state);
    }

    void EndFade(Layer& layer, int layerIndex) {
        AnimatorStateInfo leftInfo = Info(layer, layerIndex, layer.current);
        int left = layer.current.state;
        layer.current = layer.next;
        layer.next = {};
        layer.fading = false;
        if (left >= 0)
            Exit(layer, left, leftInfo);
    }

    void Go(Layer& layer, int layerIndex, int state, float normalizedStart, float fadeSeconds) {
        float start = normalizedStart * StateLength(layer, state);
        if (fadeSeconds > 0.0f && layer.current.state >= 0)
            BeginFade(layer, layerIndex, state, start, fadeSeconds);
        else
            SwitchTo(layer, layerIndex, state, start);
    }

    bool Allows(const Layer& layer, const Transition& transition, const Playback& playback) const {
        return ConditionsHold(transition) && ExitTimeReached(layer, transition, playback);
    }

    void Take(Layer& layer, int layerIndex, const Transition& transition) {
        ConsumeTriggers(transition);
        int destination = ResolveTarget(layer, transition.target, true);
        if (destination < 0)
            return;
        float seconds = transition.fixedDuration ? transition.duration
                                                 : transition.duration * StateLength(layer, layer.current.state);
        Go(layer, layerIndex, destination, transition.offset, seconds);
    }

    void TryTransitions(Layer& layer, int layerIndex) {
        const Playback& playing = layer.current;
        if (playing.state < 0)
            return;
        for (int machine : Chain(layer, playing.state))
            for (const Transition& transition : layer.machines[machine].anyState) {
                if (!Allows(layer, transition, playing))
                    continue;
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

    void FireEvents(const Layer& layer, const Playback& playback) {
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
            ClipEvent event = controller->clips[clip].events[i];
            for (int k = 0; k < times; ++k)
                animator.ClipEventReached.Raise(event);
        }
    }

    void UpdateStates(Layer& layer, int layerIndex) {
        for (const Playback* playback : {&layer.current, layer.fading ? &layer.next : nullptr}) {
            if (!playback || playback->state < 0)
                continue;
            AnimatorStateInfo info = Info(layer, layerIndex, *playback);
            Notify(layer, playback->state, "state update",
                   [&](StateBehaviour& behaviour) { behaviour.OnStateUpdate(animator, info); });
        }
    }

    void Advance(const Layer& layer, Playback& playback, float seconds) const {
        if (playback.state < 0 || playback.fresh)
            return;
        playback.previousTime = playback.time;
        playback.time += seconds * StateSpeed(layer, playback.state);
    }

    void StepLayer(int layerIndex, float seconds) {
        Layer& layer = layers[layerIndex];
        layer.current.fresh = false;
        layer.next.fresh = false;
        if (layer.request) {
            PlayRequest request = *layer.request;
            layer.request.reset();
            layer.started = true;
            if (layer.fading)
                EndFade(layer, layerIndex);
            Go(layer, layerIndex, request.state, request.normalizedTime, request.fade);
        } else if (!layer.started) {
            layer.started = true;
            layer.current.state = ResolveEntry(layer, 0, true);
            if (layer.current.state >= 0) {
                layer.current = {layer.current.state, 0.0f, 0.0f, true};
                Enter(layer, layerIndex, layer.current, -1);
            }
        }
        Advance(layer, layer.current, seconds);
        if (layer.fading && !layer.next.fresh) {
            Advance(layer, layer.next, seconds);
            layer.fadeElapsed += std::abs(seconds);
        }
        FireEvents(layer, layer.current);
        if (layer.fading)
            FireEvents(layer, layer.next);
        if (layer.fading && layer.fadeElapsed >= layer.fadeDuration)
            EndFade(layer, layerIndex);
        if (!layer.fading)
            TryTransitions(layer, layerIndex);
        UpdateStates(layer, layerIndex);
    }

    // Posing ------------------------------------------------------------------------------------------------------

    void Sample(const Layer& layer, const Playback& playback, std::vector<Pose>& out) {
        for (size_t i = 0; i < bindings.size(); ++i)
            out[i] = bindings[i].rest;
        int clip = layer.states[playback.state].clip;
        if (clip < 0 || size_t(clip) >= controller->clips.size())
            return;
        const AnimationClip& source = controller->clips[clip];
        const float length = clips[clip].length;
        const float time =
            layer.states[playback.state].loop ? Repeat(playback.time, length) : Clamp(playback.time, 0.0f, length);
        std::fill(rotationKinds.begin(), rotationKinds.end(), 0);
        for (const Track& track : clips[clip].tracks) {
            if (track.curve >= source.curves.size())
                continue;
            const float value = source.curves[track.curve].curve.Evaluate(time);
            Pose& pose = out[track.binding];
            const int binding = track.binding;
            switch (track.property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY:
            case AnimatedProperty::PositionZ:
                pose.position[int(track.property) - int(AnimatedProperty::PositionX)] = value;
                break;
            case AnimatedProperty::EulerX:
            case AnimatedProperty::EulerY:
            case AnimatedProperty::EulerZ:
                if (rotationKinds[binding] != 1) {
                    rotationKinds[binding] = 1;
                    eulers[binding] = bindings[binding].restEuler;
                }
                eulers[binding][int(track.property) - int(AnimatedProperty::EulerX)] = value;
                break;
            case AnimatedProperty::RotationX:
            case AnimatedProperty::RotationY:
            case AnimatedProperty::RotationZ:
            case AnimatedProperty::RotationW: {
                if (rotationKinds[binding] != 2) {
                    rotationKinds[binding] = 2;
                    quaternions[binding] = bindings[binding].rest.rotation;
                }
                Quaternion& rotation = quaternions[binding];
                switch (track.property) {
                case AnimatedProperty::RotationX:
                    rotation.x = value;
                    break;
                case AnimatedProperty::RotationY:
                    rotation.y = value;
                    break;
                case AnimatedProperty::RotationZ:
                    rotation.z = value;
                    break;
                default:
                    rotation.w = value;
                    break;
                }
                break;
            }
            case AnimatedProperty::ScaleX:
            case AnimatedProperty::ScaleY:
            case AnimatedProperty::ScaleZ:
                pose.scale[int(track.property) - int(AnimatedProperty::ScaleX)] = value;
                break;
            case AnimatedProperty::Active:
                pose.active = value > 0.5f;
                break;
            }
        }
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (rotationKinds[i] == 1)
                out[i].rotation = Euler(eulers[i]);
            else if (rotationKinds[i] == 2)
                out[i].rotation = Normalized(quaternions[i]);
        }
    }

    static void Blend(Pose& into, const Pose& toward, float weight, uint8_t groups) {
        if (groups & PositionGroup)
            into.position = LerpUnclamped(into.position, toward.position, weight);
        if (groups & RotationGroup)
            into.rotation = Slerp(into.rotation, toward.rotation, weight);
        if (groups & ScaleGroup)
            into.scale = LerpUnclamped(into.scale, toward.scale, weight);
        if ((groups & ActiveGroup) && weight >= 0.5f)
            into.active = toward.active;
    }

    void ApplyPose() {
        for (size_t i = 0; i < bindings.size(); ++i)
            finalPose[i] = bindings[i].rest;
        for (size_t l = 0; l < layers.size(); ++l) {
            const Layer& layer = layers[l];
            if (layer.current.state < 0)
                continue;
            Sample(layer, layer.current, layerPose);
            if (layer.fading) {
                Sample(layer, layer.next, sampleB);
                float weight = layer.fadeDuration > 0.0f ? Clamp01(layer.fadeElapsed / layer.fadeDuration) : 1.0f;
                for (size_t i = 0; i < bindings.size(); ++i)
                    Blend(layerPose[i], sampleB[i], weight, 0xFF);
            }
            float weight = l == 0 ? 1.0f : Clamp01(layer.weight);
            for (size_t i = 0; i < bindings.size(); ++i)
                Blend(finalPose[i], layerPose[i], weight, layer.groups[i]);
        }
        for (size_t i = 0; i < bindings.size(); ++i) {
            Transform* transform = bindings[i].transform.Get();
            const uint8_t groups = bindings[i].groups;
            if (!transform || groups == 0)
                continue;
            const Pose& pose = finalPose[i];
            if ((groups & PositionGroup) && transform->LocalPosition() != pose.position)
                transform->SetLocalPosition(pose.position);
            if ((groups & RotationGroup) && transform->LocalRotation() != pose.rotation)
                transform->SetLocalRotation(pose.rotation);
            if ((groups & ScaleGroup) && transform->LocalScale() != pose.scale)
                transform->SetLocalScale(pose.scale);
            if ((groups & ActiveGroup) && transform->Owner().ActiveSelf() != pose.active)
                transform->Owner().SetActive(pose.active);
        }
    }

    void Step(float seconds) {
        if (!controller)
            return;
        for (size_t l = 0; l < layers.size(); ++l)
            StepLayer(int(l), seconds);
        ApplyPose();
    }

    // Lookups -----------------------------------------------------------------------------------------------------

    ParameterValue* FindParameter(int hash) {
        for (ParameterValue& parameter : parameters)
            if (parameter.hash == hash)
                return &parameter;
        return nullptr;
    }

    /// The layer and state for a name or hash; layer -1 searches every layer in order.
    std::optional<std::pair<int, int>> FindState(int layerIndex, int hash) const {
        for (size_t l = 0; l < layers.size(); ++l) {
            if (layerIndex >= 0 && int(l) != layerIndex)
                continue;
            const Layer& layer = layers[l];
            for (size_t s = 0; s < layer.states.size(); ++s)
                if (layer.states[s].nameHash == hash || layer.states[s].fullPathHash == hash)
                    return std::pair(int(l), int(s));
            std::string prefix = layer.name + ".";
            for (size_t s = 0; s < layer.states.size(); ++s) {
                std::string_view inLayer = std::string_view(layer.states[s].fullPath).substr(prefix.size());
                if (AnimatorHash(inLayer) == hash)
                    return std::pair(int(l), int(s));
            }
        }
        return std::nullopt;
    }
};

// Animator -------------------------------------------------------------------------------------------------------

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("_controller", &Animator::_controller);
    fields.Add("_speed", &Animator::_speed);
    fields.Add("_unscaledTime", &Animator::_unscaledTime);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    AnimatorStepper::Require().Add(*this);
}

void Animator::OnDisable() {
    if (AnimatorStepper* stepper = AnimatorStepper::Current())
        stepper->Remove(*this);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = controller;
    _bindWanted = true;
}

void Animator::Rebind() {
    _bindWanted = true;
}

AnimatorRuntime* Animator::Bound() const {
    bool stale = !_runtime || !(_runtime->controller == _controller);
    if ((_bindWanted || stale) && !_updating) {
        _bindWanted = false;
        auto self = const_cast<Animator*>(this);
        _runtime = std::make_unique<AnimatorRuntime>(*self);
        _runtime->Bind(_controller.Get());
    }
    return _runtime.get();
}

void Animator::Update(float seconds) {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || !runtime->controller)
        return;
    _updating = true;
    runtime->Step(seconds * _speed);
    _updating = false;
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    std::vector<StateBehaviour*> all;
    if (!_runtime)
        return all;
    for (Layer& layer : _runtime->layers) {
        for (State& state : layer.states)
            for (auto& behaviour : state.behaviours)
                all.push_back(behaviour.get());
        for (Machine& machine : layer.machines)
            for (auto& behaviour : machine.behaviours)
                all.push_back(behaviour.get());
    }
    return all;
}

// Parameters -------------------------------------------------------------------------------------------------------

namespace {

ParameterValue* Typed(AnimatorRuntime* runtime, const Animator& animator, int hash, std::string_view name,
                      ParameterType type) {
    ParameterValue* parameter = runtime ? runtime->FindParameter(hash) : nullptr;
    if (!parameter || parameter->type != type) {
        std::string label = name.empty() ? fmt::format("#{}", hash) : fmt::format("\"{}\"", name);
        Log::Warning("the animator on {} has no {} parameter {}", animator.Owner().Path(), TypeLabel(type), label);
        return nullptr;
    }
    return parameter;
}

} // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Float))
        parameter->floatValue = value;
}
void Animator::SetFloat(int hash, float value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Float))
        parameter->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}
float Animator::GetFloat(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Int))
        parameter->intValue = value;
}
void Animator::SetInteger(int hash, int value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Int))
        parameter->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Int);
    return parameter ? parameter->intValue : 0;
}
int Animator::GetInteger(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Int);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Bool))
        parameter->boolValue = value;
}
void Animator::SetBool(int hash, bool value) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Bool))
        parameter->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Bool);
    return parameter && parameter->boolValue;
}
bool Animator::GetBool(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Bool);
    return parameter && parameter->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger))
        parameter->boolValue = true;
}
void Animator::SetTrigger(int hash) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger))
        parameter->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger))
        parameter->boolValue = false;
}
void Animator::ResetTrigger(int hash) {
    if (ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger))
        parameter->boolValue = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    ParameterValue* parameter = Typed(Bound(), *this, AnimatorHash(name), name, ParameterType::Trigger);
    return parameter && parameter->boolValue;
}
bool Animator::IsTriggerSet(int hash) const {
    ParameterValue* parameter = Typed(Bound(), *this, hash, {}, ParameterType::Trigger);
    return parameter && parameter->boolValue;
}

bool Animator::HasParameter(std::string_view name) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && runtime->FindParameter(AnimatorHash(name));
}

// States ---------------------------------------------------------------------------------------------------------

void Animator::Request(int layer, int stateHash, std::string_view label, float normalizedTime, float fade) {
    AnimatorRuntime* runtime = Bound();
    auto found = runtime ? runtime->FindState(layer, stateHash) : std::nullopt;
    if (!found) {
        std::string shown = label.empty() ? fmt::format("#{}", stateHash) : fmt::format("\"{}\"", label);
        Log::Warning("the animator on {} has no state {} in {}", Owner().Path(), shown,
                     layer < 0 ? std::string("any layer") : fmt::format("layer {}", layer));
        return;
    }
    runtime->layers[found->first].request = PlayRequest{found->second, normalizedTime, fade};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Request(layer, AnimatorHash(state), state, normalizedTime, 0.0f);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Request(layer, stateHash, {}, normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    Request(layer, AnimatorHash(state), state, normalizedTime, std::max(0.0f, seconds));
}

void Animator::CrossFade(int stateHash, float seconds, int layer, float normalizedTime) {
    Request(layer, stateHash, {}, normalizedTime, std::max(0.0f, seconds));
}

bool Animator::HasState(int layer, int stateHash) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && runtime->FindState(layer, stateHash).has_value();
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size())
        return {};
    const Layer& played = runtime->layers[layer];
    return runtime->Info(played, layer, played.current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size() || !runtime->layers[layer].fading)
        return {};
    const Layer& played = runtime->layers[layer];
    return runtime->Info(played, layer, played.next);
}

bool Animator::IsInTransition(int layer) const {
    AnimatorRuntime* runtime = Bound();
    return runtime && layer >= 0 && size_t(layer) < runtime->layers.size() && runtime->layers[layer].fading;
}

int Animator::LayerCount() const {
    AnimatorRuntime* runtime = Bound();
    return runtime ? int(runtime->layers.size()) : 0;
}

int Animator::LayerIndex(std::string_view name) const {
    AnimatorRuntime* runtime = Bound();
    if (runtime)
        for (size_t i = 0; i < runtime->layers.size(); ++i)
            if (runtime->layers[i].name == name)
                return int(i);
    return -1;
}

float Animator::LayerWeight(int layer) const {
    AnimatorRuntime* runtime = Bound();
    if (!runtime || layer < 0 || size_t(layer) >= runtime->layers.size())
        return 0.0f;
    return layer == 0 ? 1.0f : runtime->layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorRuntime* runtime = Bound();
    if (runtime && layer > 0 && size_t(layer) < runtime->layers.size())
        runtime->layers[layer].weight = Clamp01(weight);
}
