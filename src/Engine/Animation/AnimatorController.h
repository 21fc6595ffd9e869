#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ParameterType : uint8_t { Float, Int, Bool, Trigger };

/// A named value that conditions read and the game sets. A trigger is a bool that stays set until a transition
/// whose conditions use it is taken, or until it is reset.
struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    static void Describe(Fields<AnimatorParameter>& fields);
};

enum class ConditionMode : uint8_t {
    If, ///< a bool or trigger is set
    IfNot, ///< a bool is clear
    Greater, ///< a float or int is above the threshold
    Less, ///< a float or int is below the threshold
    Equals, ///< an int equals the threshold
    NotEqual, ///< an int differs from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;

    static void Describe(Fields<AnimatorCondition>& fields);
};

/// A way out of a state (or into one from any state, or out of a machine's entry or exit). It is taken in the
/// first step in which all its conditions hold and, with an exit time, the state reaches that time.
struct AnimatorTransition {
    /// A state or machine of the same machine; else a path of machine and state names from the layer's root
    /// joined by '.'; else a name found once in the whole layer. A machine is entered through its entry.
    std::string to;
    bool toExit = false; ///< leaves the machine that holds the state, instead of going to `to`
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// Normalised time of the source state. In a looping state below 1 it is reached once per loop, at that
    /// point of each loop; otherwise it holds from that time on.
    float exitTime = 1.0f;
    float duration = 0.25f; ///< cross-fade length
    bool fixedDuration = true; ///< duration in seconds; otherwise a share of the source state's length
    float offset = 0.0f; ///< normalised time at which the destination starts
    bool canTransitionToSelf = false; ///< for transitions from any state: may restart the state playing

    static void Describe(Fields<AnimatorTransition>& fields);
};

struct AnimatorState {
    std::string name;
    std::string clip; ///< a clip of the controller by name; empty holds the pose still
    float speed = 1.0f;
    std::string speedParameter; ///< a float parameter that multiplies the speed; empty for none
    bool loop = true;
    std::string tag;
    std::vector<AnimatorTransition> transitions; ///< checked in order
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    static void Describe(Fields<AnimatorState>& fields);
};

/// States and nested machines. A machine is entered through its entry: the first of its entry transitions whose
/// conditions hold, else its default. A state that goes to exit leaves its machine by the machine's first exit
/// transition whose conditions hold, else through the entry of the enclosing machine (of itself at the root).
struct AnimatorStateMachine {
    std::string name;
    std::string entry; ///< the default state or machine; empty takes the first state
    std::vector<AnimatorTransition> entryTransitions; ///< conditions only
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateMachine> machines;
    /// Checked before the playing state's own transitions while it is anywhere inside this machine.
    std::vector<AnimatorTransition> anyStateTransitions;
    /// Conditions only, resolved in the enclosing machine.
    std::vector<AnimatorTransition> exitTransitions;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    static void Describe(Fields<AnimatorStateMachine>& fields);
};

/// A machine whose pose overrides the layers below it, by its weight, on every part that any of its clips animates;
/// where the playing state's clip leaves such a part out, the layer gives it the rest pose.
struct AnimatorLayer {
    std::string name = "Base";
    float weight = 1.0f; ///< 0..1; the first layer always counts fully
    AnimatorStateMachine machine;

    static void Describe(Fields<AnimatorLayer>& fields);
};

/// The shared description of how animators of one kind move: parameters, clips and layers of state machines. It is
/// an asset: animators hold it by reference and bind their own copy of its graph; clip events added at run time
/// reach every animator at once, other changes reach each animator when it binds again. Content keeps controllers
/// as settings assets, {"asset": "AnimatorController", "parameters": [...], "clips": [...], "layers": [...]}.
class AnimatorController : public Asset {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;

    static void Describe(Fields<AnimatorController>& fields);

    /// A clip by name, or nullptr.
    AnimationClip* FindClip(std::string_view clipName);
    const AnimationClip* FindClip(std::string_view clipName) const;
};

/// The 32-bit hash by which parameters and states may also be named, stable across runs and platforms.
int AnimatorHash(std::string_view text);
