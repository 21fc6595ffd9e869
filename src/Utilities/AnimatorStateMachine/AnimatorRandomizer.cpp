/*
 * On entering its state, goes through the conditions in order and lets the first that holds write
 * a random variant number into its selector parameter. Each condition hashes its parameter names
 * on first use and keeps the results, which is why its methods are not const.
 */
#include "Utilities/AnimatorStateMachine/AnimatorRandomizer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Random.h"

namespace Quib::AnimatorStateMachine {

REGISTER_STATE_BEHAVIOUR(AnimatorRandomizer, StateBehaviour);

void SwitchCondition::Describe(Fields<SwitchCondition>& fields) {
    fields.Add("_conditionParameter", &SwitchCondition::_conditionParameter);
    fields.Add("_selectorParameter", &SwitchCondition::_selectorParameter);
    fields.Add("_totalVariants", &SwitchCondition::_totalVariants);
}

bool SwitchCondition::HoldsFor(const Animator& animator) {
    // An entry without a condition acts as a fallback: it belongs last, because entries after it
    // are never reached.
    if (_conditionParameter.empty())
        return true;
    if (!_conditionId)
        _conditionId = Animator::StringToHash(_conditionParameter);
    return animator.GetBool(*_conditionId);
}

int SwitchCondition::SelectorId() {
    if (!_selectorId)
        _selectorId = Animator::StringToHash(_selectorParameter);
    return *_selectorId;
}

void AnimatorRandomizer::Describe(Fields<AnimatorRandomizer>& fields) {
    fields.Add("_conditions", &AnimatorRandomizer::_conditions);
}

void AnimatorRandomizer::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    for (SwitchCondition& condition : _conditions) {
        if (condition.HoldsFor(animator)) {
            // The upper bound is exclusive: 3 variants give 0, 1 or 2.
            animator.SetInteger(condition.SelectorId(), Random::Shared().Range(0, condition._totalVariants));
            break;
        }
    }
    // Runs whether or not a condition held.
    StateBehaviour::OnStateEnter(animator, state);
}

} // namespace Quib::AnimatorStateMachine
