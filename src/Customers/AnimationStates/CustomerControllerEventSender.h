#pragma once

#include "Customers/AnimationStates/AnimationStateEventSender.h"
#include "Engine/Core/Object.h"

class CustomerController;

/// An event sender that calls back the customer whose animator it plays on: the controller on the animator's object
/// or its parents, found at the first entry.
class CustomerControllerEventSender : public AnimationStateEventSender {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

protected:
    /// Nullptr before the first entry, or when there is no customer.
    CustomerController* Controller() const { return _controller.Get(); }

private:
    Ref<CustomerController> _controller;
    bool _isBound = false;
};
