/*
 * Reports the finished carry to the bound customer; without one, nothing is called.
 */
#include "Customers/AnimationStates/CarryFinishEventSender.h"

#include "Customers/CustomerController.h"

REGISTER_STATE_BEHAVIOUR(CarryFinishEventSender, CustomerControllerEventSender);

void CarryFinishEventSender::Send() {
    if (CustomerController* controller = Controller())
        controller->OnCarryFinish();
}
