#pragma once

#include "Customers/AnimationStates/CustomerControllerEventSender.h"

/// Tells the customer that the taking animation has lifted the order.
class ContainerAnimationCompleteEventSender : public CustomerControllerEventSender {
protected:
    void Send() override;
};
