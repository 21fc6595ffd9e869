/*
 * Picks the order variant on entry and writes it to the animator.
 */
#include "Customers/AnimationStates/CustomerOrderStateSelector.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"
#include "Customers/AnimationStates/RandomAnimationStateSelector.h"

REGISTER_STATE_BEHAVIOUR(CustomerOrderStateSelector, StateBehaviour);

void CustomerOrderStateSelector::Describe(Fields<CustomerOrderStateSelector>& fields) {
    fields.Add("MinValue", &CustomerOrderStateSelector::MinValue);
    fields.Add("WeakIdleIndex", &CustomerOrderStateSelector::WeakIdleIndex);
}

void CustomerOrderStateSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    using namespace CustomerAnimatorParameters;
    // The weak pose is not remembered as the last variant, so the next random draw is compared
    // with the last random one.
    if (animator.GetBool(Weak)) {
        animator.SetInteger(Order, WeakIdleIndex);
        return;
    }
    // With MinValue 1 and a count of 2, the draw gives 1 or 2.
    _lastValue = DrawAnimationVariant(MinValue, animator.GetInteger(OrderVariations), _lastValue);
    animator.SetInteger(Order, _lastValue);
}
