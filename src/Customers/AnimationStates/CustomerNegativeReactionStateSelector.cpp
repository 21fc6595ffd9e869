/*
 * Directs the base selector to the negative reaction's parameters: it reads the limit from one
 * hash and writes its choice to the other.
 */
#include "Customers/AnimationStates/CustomerNegativeReactionStateSelector.h"

#include "Customers/AnimationStates/CustomerAnimatorParameters.h"

REGISTER_STATE_BEHAVIOUR(CustomerNegativeReactionStateSelector, CustomerReactionStateBaseSelector);

int CustomerNegativeReactionStateSelector::ReactionHash() const {
    return CustomerAnimatorParameters::NegativeReaction;
}

int CustomerNegativeReactionStateSelector::ReactionVariationsHash() const {
    return CustomerAnimatorParameters::NegativeReactionVariations;
}
