/*
 * On entering its state, writes false, 0 or 0.0 to one animator parameter, chosen by _type, and
 * then passes the call to the base class. The parameter's name is hashed on first use.
 */
#include "Utilities/AnimatorStateMachine/AnimatorParameterResetter.h"

#include "Engine/Animation/Animator.h"

#include <stdexcept>

namespace Quib::AnimatorStateMachine {

REGISTER_STATE_BEHAVIOUR(AnimatorParameterResetter, StateBehaviour);
// The names and numbers must stay in step with the enumeration in the header.
REGISTER_ENUM(AnimatorParameterResetter::ParameterType, {"Bool", 0}, {"Int", 1}, {"Float", 2});

void AnimatorParameterResetter::Describe(Fields<AnimatorParameterResetter>& fields) {
    fields.Add("_type", &AnimatorParameterResetter::_type);
    fields.Add("_parameter", &AnimatorParameterResetter::_parameter);
}

void AnimatorParameterResetter::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    switch (_type) {
    case ParameterType::Bool:
        animator.SetBool(ParameterId(), false);
        break;
    case ParameterType::Int:
        animator.SetInteger(ParameterId(), 0);
        break;
    case ParameterType::Float:
        animator.SetFloat(ParameterId(), 0.0f);
        break;
    // Reached only when _type holds a number outside the enumeration; the base class is then not
    // called.
    default:
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter '_type')");
    }
    StateBehaviour::OnStateEnter(animator, state);
}

int AnimatorParameterResetter::ParameterId() {
    // An optional marks "not hashed yet", since any int, 0 included, could be a hash. A name
    // changed after the first use is not noticed.
    if (!_parameterId)
        _parameterId = Animator::StringToHash(_parameter);
    return *_parameterId;
}

} // namespace Quib::AnimatorStateMachine
