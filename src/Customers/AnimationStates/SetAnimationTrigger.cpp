/*
 * Fires one configured trigger at the chosen ends of a state, through a hash made from its name on
 * creation.
 */
#include "Customers/AnimationStates/SetAnimationTrigger.h"

#include "Engine/Animation/Animator.h"

REGISTER_STATE_BEHAVIOUR(SetAnimationTrigger, StateBehaviour);

void SetAnimationTrigger::Describe(Fields<SetAnimationTrigger>& fields) {
    fields.Add("_triggerName", &SetAnimationTrigger::_triggerName);
    fields.Add("_onStateEnter", &SetAnimationTrigger::_onStateEnter);
    fields.Add("_onStateExit", &SetAnimationTrigger::_onStateExit);
}

void SetAnimationTrigger::OnCreate(Animator&) {
    // Hashed once, so the name must be filled in before this runs.
    _triggerHash = Animator::StringToHash(_triggerName);
}

void SetAnimationTrigger::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (_onStateEnter)
        animator.SetTrigger(_triggerHash);
}

void SetAnimationTrigger::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    // With both flags on, one pass through the state sets the trigger twice.
    if (_onStateExit)
        animator.SetTrigger(_triggerHash);
}
