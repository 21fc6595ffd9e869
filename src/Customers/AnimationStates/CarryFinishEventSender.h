#pragma once

#include "Customers/AnimationStates/CustomerControllerEventSender.h"

/// Tells the customer that the customer has carried the order off.
class CarryFinishEventSender : public CustomerControllerEventSender {
protected:
    void Send() override;
};
