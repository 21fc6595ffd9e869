/*
 * Directs the base selector to the happy reaction's parameters, one for the limit and one for the
 * choice.
 */
#include "Customers/AnimationStates/CustomerReactionStateSelector.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"

REGISTER_STATE_BEHAVIOUR(CustomerReactionStateSelector, CustomerReactionStateBaseSelector);

int CustomerReactionStateSelector::ReactionHash() const {
    return CustomerAnimatorParameters::Reaction;
}

int CustomerReactionStateSelector::ReactionVariationsHash() const {
    return CustomerAnimatorParameters::ReactionVariations;
}
