/*
 * Reports the lifted order to the customer bound at entry; without one, the entry's send is simply
 * used up.
 */
#include "Customers/AnimationStates/ContainerAnimationCompleteEventSender.h"

#include "Customers/CustomerController.h"

REGISTER_STATE_BEHAVIOUR(ContainerAnimationCompleteEventSender, CustomerControllerEventSender);

void ContainerAnimationCompleteEventSender::Send() {
    if (CustomerController* controller = Controller())
        controller->OnContainerAnimationComplete();
}
