/*
 * Compiles a controller asset into the flat, index-linked graph that one animator plays. Names of
 * clips, parameters, transforms and states are looked up here and stored as indices, so that
 * playing need not search by text. Each layer is compiled in two passes, the first laying out
 * machines and states, the second resolving transitions and entries against them. Unknown names
 * met while compiling a layer are reported through ContentError, and the rest of the layer is
 * still built.
 */
#include "Engine/Animation/AnimatorGraph.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/Log.h"

namespace {

// The groups are bit flags that callers combine. Euler angles and quaternion parts both take the
// default, so either form marks the rotation as animated.
uint8_t GroupOf(AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ:
        return AnimatorGraph::PositionGroup;
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ:
        return AnimatorGraph::ScaleGroup;
    case AnimatedProperty::Active:
        return AnimatorGraph::ActiveGroup;
    default:
        return AnimatorGraph::RotationGroup;
    }
}

} // namespace

// Appends to the graph's lists, so it expects them empty. The order matters: binding the clips
// fills bindings, whose final size CompileLayer uses for its group masks, and states look up
// parameters and clips by index.
void AnimatorGraph::Build(const AnimatorController& source) {
    for (const AnimatorParameter& parameter : source.parameters) {
        ParameterValue value;
        value.name = parameter.name;
        value.hash = AnimatorHash(parameter.name);
        value.type = parameter.type;
        value.floatValue = parameter.defaultFloat;
        value.intValue = parameter.defaultInt;
        // A trigger starts clear even if its default is true.
        value.boolValue = parameter.type == ParameterType::Bool && parameter.defaultBool;
        parameters.push_back(std::move(value));
    }
    for (const AnimationClip& clip : source.clips) {
        BoundClip bound;
        bound.length = clip.Length();
        for (size_t i = 0; i < clip.curves.size(); ++i) {
            int binding = BindingFor(clip.curves[i].path);
            // A path with no transform under this animator drops the curve without a message; the
            // clip's other curves still play.
            if (binding < 0)
                continue;
            bindings[binding].groups |= GroupOf(clip.curves[i].property);
            bound.tracks.push_back({binding, clip.curves[i].property, i});
        }
        // Added even when no curve was bound, so that an index from ClipIndex, which counts the
        // controller's clips, fits this list too.
        clips.push_back(std::move(bound));
    }
    for (const AnimatorLayer& layer : source.layers)
        CompileLayer(layer);
}

// Finds or creates the binding for a path, giving -1 if no transform is there. The pose read on
// creation becomes the rest pose, so binding in the middle of a movement makes that moment's pose
// the rest.
int AnimatorGraph::BindingFor(const std::string& path) {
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

int AnimatorGraph::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name)
            return int(i);
    return -1;
}

int AnimatorGraph::ClipIndex(std::string_view name) const {
    for (size_t i = 0; i < controller->clips.size(); ++i)
        if (controller->clips[i].name == name)
            return int(i);
    return -1;
}

void AnimatorGraph::ContentError(const Layer& layer, std::string_view what) const {
    Log::Error("the animator controller \"{}\" of {}, layer {}: {}", controller->name, animator.Owner().Path(),
               layer.name, what);
}

void AnimatorGraph::CompileLayer(const AnimatorLayer& source) {
    Layer& layer = layers.emplace_back();
    layer.name = source.name;
    layer.weight = source.weight;
    layer.groups.assign(bindings.size(), 0);
    // The root's path is the layer's name, not the machine's: state Idle in the root of layer Base
    // gets the full path Base.Idle.
    AddMachine(layer, source.machine, -1, source.name, 0);
    LinkMachine(layer, source.machine, 0, 0);
    // Walks from the state's machine up to the root, inserting at the front, so the chain runs
    // from the outermost machine inwards: a state in machine 2, whose parent is 0, gets {0, 2}.
    for (State& state : layer.states)
        for (int machine = state.machine; machine >= 0; machine = layer.machines[machine].parent)
            state.chain.insert(state.chain.begin(), machine);
    // Collects, per binding, what the clips played in this layer animate. A clip that no state of
    // the layer plays adds nothing.
    for (const State& state : layer.states)
        if (state.clip >= 0)
            for (const Track& track : clips[state.clip].tracks)
                layer.groups[track.binding] |= GroupOf(track.property);
}

/// First pass: states and machines, so that transitions can name any of them.
int AnimatorGraph::AddMachine(Layer& layer, const AnimatorStateMachine& source, int parent, const std::string& path,
                              int depth) {
    // The index, not the reference, is used after the recursion below: adding a child can
    // reallocate layer.machines and leave the reference dangling.
    int index = int(layer.machines.size());
    Machine& machine = layer.machines.emplace_back();
    machine.name = source.name;
    machine.fullPath = path;
    machine.parent = parent;
    // The machine's own states are added before its children's, so they form one run. With two
    // states in the root and three in its first child, the root has firstState 0 and stateCount 2,
    // the child 2 and 3.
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
        // An empty clip name is valid and holds the pose; an unknown one is reported and leaves
        // -1, which CompileLayer skips.
        if (!sourceState.clip.empty() && (state.clip = ClipIndex(sourceState.clip)) < 0)
            ContentError(
                layer, fmt::format("the state \"{}\" plays the unknown clip \"{}\"", state.fullPath, sourceState.clip));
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
    // At the limit the machine keeps its own states but its children are not added. LinkMachine
    // stops at the same depth, so both passes cover the same machines.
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

// Makes this animator's own copies, so that what a behaviour stores is not shared between
// animators of one controller. Null entries are skipped.
std::vector<std::unique_ptr<StateBehaviour>>
AnimatorGraph::Instantiate(const std::vector<std::shared_ptr<StateBehaviour>>& prototypes) {
    std::vector<std::unique_ptr<StateBehaviour>> made;
    CloneContext context;
    for (const auto& prototype : prototypes)
        if (prototype)
            made.push_back(prototype->Instantiate(context));
    return made;
}

/// Second pass, in the same order as the first: transitions and entries.
int AnimatorGraph::LinkMachine(Layer& layer, const AnimatorStateMachine& source, int index, int depth) {
    Machine& machine = layer.machines[index];
    for (int i = 0; i < machine.stateCount; ++i) {
        std::vector<Transition> transitions = Compile(layer, source.states[i].transitions, index);
        // Source state i is the layer's state firstState + i, as the first pass laid them out.
        layer.states[machine.firstState + i].transitions = std::move(transitions);
    }
    // A named entry wins; without a name it is the first state, or the first child machine if
    // there are no states, or nothing in an empty machine. A name that cannot be resolved is
    // reported and does not fall back to the first state.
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
    // Exits lead out of this machine, so their names are seen from the parent; the root has no
    // parent and uses itself. A toExit among them therefore targets the parent's exit.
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

// Turns transitions into indexed form and keeps their order, since they are checked in order. With
// toExit set, the destination name is not looked up.
std::vector<AnimatorGraph::Transition>
AnimatorGraph::Compile(Layer& layer, const std::vector<AnimatorTransition>& sources, int machine) {
    std::vector<Transition> compiled;
    for (const AnimatorTransition& source : sources) {
        Transition transition;
        transition.target = source.toExit ? Target{Target::Kind::Exit, machine} : Resolve(layer, source.to, machine);
        if (transition.target.kind == Target::Kind::None) {
            ContentError(layer, fmt::format("a transition in \"{}\" goes to the unknown \"{}\"",
                                            layer.machines[machine].fullPath, source.to));
            continue;
        }
        bool known = true;
        for (const AnimatorCondition& sourceCondition : source.conditions) {
            int parameter = ParameterIndex(sourceCondition.parameter);
            if (parameter < 0) {
                ContentError(layer, fmt::format("a transition to \"{}\" tests the unknown parameter \"{}\"", source.to,
                                                sourceCondition.parameter));
                // The whole transition is dropped: leaving out just the unknown condition would
                // let it be taken more often than its content says.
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
AnimatorGraph::Target AnimatorGraph::Resolve(const Layer& layer, std::string_view name, int machineIndex) const {
    const Machine& machine = layer.machines[machineIndex];
    for (int i = 0; i < machine.stateCount; ++i)
        if (layer.states[machine.firstState + i].name == name)
            return {Target::Kind::State, machine.firstState + i};
    for (int child : machine.children)
        if (layer.machines[child].name == name)
            return {Target::Kind::Machine, child};
    // Paths work with or without the layer's name: in layer Base both Combat.Hit and
    // Base.Combat.Hit become Base.Combat.Hit. The test for the dot keeps a name such as Baseline
    // from losing its first letters.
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
    // A bare name counts only if it is unique. Machines are searched just when no state matched,
    // so two states called Hit give no target even if a single machine is also called Hit.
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
