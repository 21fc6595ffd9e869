#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// Chooses the customer's idle variant when its state is entered: the weak pose's variant while the customer is
/// weak, else a random one from MinValue to the animator's idle variant count.
class CustomerIdleStateSelector : public StateBehaviour {
public:
    static void Describe(Fields<CustomerIdleStateSelector>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    int MinValue = 1;
    int WeakIdleIndex = 0;

private:
    int _lastValue = -1;
};
