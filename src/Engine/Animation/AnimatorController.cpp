/*
 * Registers the controller asset and its enums, describes the fields of each part of it, and
 * supplies clip lookup and the name hash. The keys given to fields.Add are the names content uses,
 * such as "parameters", "clips" and "layers", so renaming one changes the format. The hash lets
 * parameters and states be compared by number instead of by text.
 */
#include "Engine/Animation/AnimatorController.h"

REGISTER_ASSET(AnimatorController, Asset);

// The numbers follow the order of the enumerators in the header and have to stay in step with it.
REGISTER_ENUM(ParameterType, {"Float", 0}, {"Int", 1}, {"Bool", 2}, {"Trigger", 3});
REGISTER_ENUM(ConditionMode, {"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}, {"Equals", 4}, {"NotEqual", 5});

void AnimatorParameter::Describe(Fields<AnimatorParameter>& fields) {
    fields.Add("name", &AnimatorParameter::name);
    fields.Add("type", &AnimatorParameter::type);
    fields.Add("defaultFloat", &AnimatorParameter::defaultFloat);
    fields.Add("defaultInt", &AnimatorParameter::defaultInt);
    fields.Add("defaultBool", &AnimatorParameter::defaultBool);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Add("parameter", &AnimatorCondition::parameter);
    fields.Add("mode", &AnimatorCondition::mode);
    fields.Add("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("toExit", &AnimatorTransition::toExit);
    fields.Add("conditions", &AnimatorTransition::conditions);
    fields.Add("hasExitTime", &AnimatorTransition::hasExitTime);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
    fields.Add("duration", &AnimatorTransition::duration);
    fields.Add("fixedDuration", &AnimatorTransition::fixedDuration);
    fields.Add("offset", &AnimatorTransition::offset);
    fields.Add("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("speedParameter", &AnimatorState::speedParameter);
    fields.Add("loop", &AnimatorState::loop);
    fields.Add("tag", &AnimatorState::tag);
    fields.Add("transitions", &AnimatorState::transitions);
    fields.Add("behaviours", &AnimatorState::behaviours);
}

void AnimatorStateMachine::Describe(Fields<AnimatorStateMachine>& fields) {
    fields.Add("name", &AnimatorStateMachine::name);
    fields.Add("entry", &AnimatorStateMachine::entry);
    fields.Add("entryTransitions", &AnimatorStateMachine::entryTransitions);
    fields.Add("states", &AnimatorStateMachine::states);
    // Machines hold machines, so this description applies to itself down to the innermost one.
    fields.Add("machines", &AnimatorStateMachine::machines);
    fields.Add("anyStateTransitions", &AnimatorStateMachine::anyStateTransitions);
    fields.Add("exitTransitions", &AnimatorStateMachine::exitTransitions);
    fields.Add("behaviours", &AnimatorStateMachine::behaviours);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Add("name", &AnimatorLayer::name);
    fields.Add("weight", &AnimatorLayer::weight);
    fields.Add("machine", &AnimatorLayer::machine);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("name", &AnimatorController::name);
    fields.Add("parameters", &AnimatorController::parameters);
    fields.Add("clips", &AnimatorController::clips);
    fields.Add("layers", &AnimatorController::layers);
}

// The pointer goes into the clips vector, so adding or removing clips can invalidate it. Of two
// clips with one name the first is found.
AnimationClip* AnimatorController::FindClip(std::string_view clipName) {
    for (AnimationClip& clip : clips)
        if (clip.name == clipName)
            return &clip;
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    return const_cast<AnimatorController*>(this)->FindClip(clipName);
}

// FNV-1a over the bytes: xor first, then multiply, with the unsigned product wrapping at 32 bits.
// For example "a" gives 0xE40C292C, returned as -468965076. Letter case counts.
int AnimatorHash(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) {
        // The cast gives bytes from 128 up the same value whether char is signed or not; sign
        // extension would otherwise make the hash differ between platforms.
        hash ^= uint8_t(c);
        hash *= 16777619u;
    }
    return int(hash);
}
