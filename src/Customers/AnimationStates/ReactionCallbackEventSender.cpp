/*
 * Reports the end of a reaction to the bound customer, or does nothing without one.
 */
#include "Customers/AnimationStates/ReactionCallbackEventSender.h"

#include "Customers/CustomerController.h"

REGISTER_STATE_BEHAVIOUR(ReactionCallbackEventSender, CustomerControllerEventSender);

void ReactionCallbackEventSender::Send() {
    if (CustomerController* controller = Controller())
        controller->OnReactionCallback();
}
