#pragma once

#include "Customers/AnimationStates/CustomerControllerEventSender.h"

/// Tells the customer that the elixir reaction is over.
class ElixirCallbackEventSender : public CustomerControllerEventSender {
protected:
    void Send() override;
};
