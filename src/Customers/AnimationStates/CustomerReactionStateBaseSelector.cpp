/*
 * Maps the reaction type held by the animator to a variant number on entry. Derived selectors
 * supply the two hashes, so the same choice serves both happy and negative reactions.
 */
#include "Customers/AnimationStates/CustomerReactionStateBaseSelector.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"
#include "Customers/AnimationStates/RandomAnimationStateSelector.h"
#include "Customers/CustomerReactionType.h"

REGISTER_STATE_BEHAVIOUR(CustomerReactionStateBaseSelector, StateBehaviour);

void CustomerReactionStateBaseSelector::Describe(Fields<CustomerReactionStateBaseSelector>& fields) {
    fields.Add("MinValue", &CustomerReactionStateBaseSelector::MinValue);
    fields.Add("BeautyIndex", &CustomerReactionStateBaseSelector::BeautyIndex);
    fields.Add("LoveIndex", &CustomerReactionStateBaseSelector::LoveIndex);
    fields.Add("StrongIndex", &CustomerReactionStateBaseSelector::StrongIndex);
}

void CustomerReactionStateBaseSelector::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // The type must be set before the state is entered, as it is read only here.
    switch (CustomerReactionType(animator.GetInteger(CustomerAnimatorParameters::ReactionType))) {
    case CustomerReactionType::Common:
        _lastValue = DrawAnimationVariant(MinValue, animator.GetInteger(ReactionVariationsHash()), _lastValue);
        break;
    case CustomerReactionType::Beauty:
        // Fixed variants are remembered too, so a common draw that follows tries to avoid the same
        // number.
        _lastValue = BeautyIndex;
        break;
    case CustomerReactionType::Love:
        _lastValue = LoveIndex;
        break;
    case CustomerReactionType::Strong:
        _lastValue = StrongIndex;
        break;
    }
    // A type that matches no case writes the remembered value, which is -1 if nothing has been
    // chosen yet.
    animator.SetInteger(ReactionHash(), _lastValue);
}
