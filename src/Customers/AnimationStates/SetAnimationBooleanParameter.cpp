/*
 * Writes one configured bool to the animator at the chosen ends of a state. The parameter's name
 * is hashed on creation, and both state callbacks then use that hash.
 */
#include "Customers/AnimationStates/SetAnimationBooleanParameter.h"

#include "Engine/Animation/Animator.h"

REGISTER_STATE_BEHAVIOUR(SetAnimationBooleanParameter, StateBehaviour);

void SetAnimationBooleanParameter::Describe(Fields<SetAnimationBooleanParameter>& fields) {
    fields.Add("_parameterName", &SetAnimationBooleanParameter::_parameterName);
    fields.Add("_value", &SetAnimationBooleanParameter::_value);
    fields.Add("_onStateEnter", &SetAnimationBooleanParameter::_onStateEnter);
    fields.Add("_onStateExit", &SetAnimationBooleanParameter::_onStateExit);
}

void SetAnimationBooleanParameter::OnCreate(Animator&) {
    // Must run after the name has been filled in; a later change of name is not picked up.
    _parameterHash = Animator::StringToHash(_parameterName);
}

void SetAnimationBooleanParameter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (_onStateEnter)
        animator.SetBool(_parameterHash, _value);
}

void SetAnimationBooleanParameter::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    // Exit writes the same value as entry, so enabling both does not toggle the parameter.
    if (_onStateExit)
        animator.SetBool(_parameterHash, _value);
}
