#pragma once

#include "Customers/AnimationStates/CustomerReactionStateBaseSelector.h"

/// Chooses the variant of the customer's negative reaction.
class CustomerNegativeReactionStateSelector : public CustomerReactionStateBaseSelector {
public:
    int ReactionHash() const override;
    int ReactionVariationsHash() const override;
};
