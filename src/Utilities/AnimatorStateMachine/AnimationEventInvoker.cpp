/*
 * Bridges animator clip events to a plain event: enabling subscribes to the animator on the same
 * object, and a clip event with the matching name is passed on.
 */
#include "Utilities/AnimatorStateMachine/AnimationEventInvoker.h"

#include "Engine/Scene/SceneObject.h"

namespace Quib::AnimatorStateMachine {

REGISTER_COMPONENT(AnimationEventInvoker, Component);

void AnimationEventInvoker::InvokeEvent() {
    if (!AnimationEventInvoked.IsEmpty())
        AnimationEventInvoked.Raise();
}

void AnimationEventInvoker::OnEnable() {
    // Looked up at each enabling and remembered, so that OnDisable unsubscribes from the same
    // animator.
    _animator = GetComponent<Animator>();
    if (Animator* animator = _animator.Get())
        animator->ClipEventReached.Add(this, &AnimationEventInvoker::OnClipEvent);
}

void AnimationEventInvoker::OnDisable() {
    if (Animator* animator = _animator.Get())
        animator->ClipEventReached.Remove(this, &AnimationEventInvoker::OnClipEvent);
    _animator = {};
}

void AnimationEventInvoker::OnClipEvent(const ClipEvent& clipEvent) {
    // Clip events with other names are ignored.
    if (clipEvent.name == EventName)
        InvokeEvent();
}

} // namespace Quib::AnimatorStateMachine
