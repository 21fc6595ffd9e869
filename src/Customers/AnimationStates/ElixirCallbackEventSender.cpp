/*
 * Reports the finished elixir reaction to the bound customer, or does nothing without one.
 */
#include "Customers/AnimationStates/ElixirCallbackEventSender.h"

#include "Customers/CustomerController.h"

REGISTER_STATE_BEHAVIOUR(ElixirCallbackEventSender, CustomerControllerEventSender);

void ElixirCallbackEventSender::Send() {
    if (CustomerController* controller = Controller())
        controller->OnElixirCallback();
}
