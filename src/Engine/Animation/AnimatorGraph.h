#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Animator;

/// An animator's own compiled copy of its controller's graph: the transforms its clips drive, its parameters, and
/// every layer's states and machines with their play state. Built once per binding; names in content that lead
/// nowhere are reported and left out.
struct AnimatorGraph {
    /// Parts of a pose that a clip may drive, as bits.
    enum PoseGroup : uint8_t {
        PositionGroup = 1,
        RotationGroup = 2,
        ScaleGroup = 4,
        ActiveGroup = 8,
    };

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

    /// Machines nest no deeper than this, and entries and exits chain no longer, so a cycle in content cannot hang.
    static constexpr int DeepestChain = 64;

    explicit AnimatorGraph(Animator& animator) : animator(animator) {}

    /// Compiles the controller's parameters, clips and layers; every layer is left at no state.
    void Build(const AnimatorController& source);
    int ParameterIndex(std::string_view name) const;

    Animator& animator;
    Ref<AnimatorController> controller;
    std::vector<ParameterValue> parameters;
    std::vector<Binding> bindings;
    std::vector<BoundClip> clips;
    std::vector<Layer> layers;

private:
    int BindingFor(const std::string& path);
    int ClipIndex(std::string_view name) const;
    void ContentError(const Layer& layer, std::string_view what) const;
    void CompileLayer(const AnimatorLayer& source);
    /// First pass: states and machines, so that transitions can name any of them.
    int AddMachine(Layer& layer, const AnimatorStateMachine& source, int parent, const std::string& path, int depth);
    static std::vector<std::unique_ptr<StateBehaviour>>
    Instantiate(const std::vector<std::shared_ptr<StateBehaviour>>& prototypes);
    /// Second pass, in the same order as the first: transitions and entries.
    int LinkMachine(Layer& layer, const AnimatorStateMachine& source, int index, int depth);
    std::vector<Transition> Compile(Layer& layer, const std::vector<AnimatorTransition>& sources, int machine);
    /// A name seen from a machine: its own states and machines, a path from the root, or a name unique in the layer.
    Target Resolve(const Layer& layer, std::string_view name, int machineIndex) const;
};
