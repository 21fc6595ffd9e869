#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// Chooses the customer's order variant when its state is entered: the weak pose's variant while the customer is
/// weak, else a random one from MinValue to the animator's order variant count.
class CustomerOrderStateSelector : public StateBehaviour {
public:
    static void Describe(Fields<CustomerOrderStateSelector>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    int MinValue = 1;
    int WeakIdleIndex = 0;

private:
    int _lastValue = -1;
};
