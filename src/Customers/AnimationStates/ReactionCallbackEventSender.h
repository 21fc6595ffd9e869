#pragma once

#include "Customers/AnimationStates/CustomerControllerEventSender.h"

/// Tells the customer that the happy or negative reaction is over.
class ReactionCallbackEventSender : public CustomerControllerEventSender {
protected:
    void Send() override;
};
