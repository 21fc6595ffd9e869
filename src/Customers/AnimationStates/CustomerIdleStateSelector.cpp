/*
 * Picks the idle variant on entry and writes it to the animator.
 */
#include "Customers/AnimationStates/CustomerIdleStateSelector.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"
#include "Customers/AnimationStates/RandomAnimationStateSelector.h"

REGISTER_STATE_BEHAVIOUR(CustomerIdleStateSelector, StateBehaviour);

void CustomerIdleStateSelector::Describe(Fields<CustomerIdleStateSelector>& fields) {
    fields.Add("MinValue", &CustomerIdleStateSelector::MinValue);
    fields.Add("WeakIdleIndex", &CustomerIdleStateSelector::WeakIdleIndex);
}

void CustomerIdleStateSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    using namespace CustomerAnimatorParameters;
    // Leaves the last random variant as it was, so the first draw after the weakness ends still
    // tries to avoid it.
    if (animator.GetBool(Weak)) {
        animator.SetInteger(Idle, WeakIdleIndex);
        return;
    }
    // With MinValue 1 and a count of 3, the draw gives 1, 2 or 3.
    _lastValue = DrawAnimationVariant(MinValue, animator.GetInteger(IdleVariations), _lastValue);
    animator.SetInteger(Idle, _lastValue);
}
