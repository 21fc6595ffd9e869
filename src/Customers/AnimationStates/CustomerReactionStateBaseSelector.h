#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// Chooses a reaction variant when its state is entered, by the animator's reaction type: a random common variant
/// from MinValue to the count parameter, or the fixed variant of the beauty, love or strength reaction. An unknown
/// type repeats the last choice.
class CustomerReactionStateBaseSelector : public StateBehaviour {
public:
    static void Describe(Fields<CustomerReactionStateBaseSelector>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    /// The int parameter that receives the variant.
    virtual int ReactionHash() const = 0;
    /// The int parameter that holds the number of common variants.
    virtual int ReactionVariationsHash() const = 0;

    int MinValue = 1;
    int BeautyIndex = 0;
    int LoveIndex = 0;
    int StrongIndex = 0;

private:
    int _lastValue = -1;
};
