/*
 * Binds the sender to its customer before the base class handles the entry, because an OnEnter
 * sender already calls Send during that call.
 */
#include "Customers/AnimationStates/CustomerControllerEventSender.h"

#include "Customers/CustomerController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_STATE_BEHAVIOUR(CustomerControllerEventSender, AnimationStateEventSender);

void CustomerControllerEventSender::OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
    if (!_isBound) {
        // Set even when no customer is found, so the search is not repeated.
        _isBound = true;
        _controller = animator.Owner().GetComponentInParent<CustomerController>(true);
    }
    AnimationStateEventSender::OnStateEnter(animator, state);
}
