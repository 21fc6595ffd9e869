#pragma once

#include "Customers/AnimationStates/CustomerReactionStateBaseSelector.h"

/// Chooses the variant of the customer's happy reaction.
class CustomerReactionStateSelector : public CustomerReactionStateBaseSelector {
public:
    int ReactionHash() const override;
    int ReactionVariationsHash() const override;
};
