/*
 * Times one Send per state entry from the animator's callbacks. Entry arms the sender and may send
 * at once, updates run the delay down, and leaving the state or its sub-machine sends for OnExit.
 * All paths but ForceSend go through SendInternal, which the done flag limits to one send.
 */
#include "Customers/AnimationStates/AnimationStateEventSender.h"

#include "Engine/Scene/World.h"

#include <algorithm>

REGISTER_STATE_BEHAVIOUR(AnimationStateEventSender, StateBehaviour);
REGISTER_ENUM(AnimationStateEventSender::Mode, {"OnEnter", 0}, {"OnExit", 1}, {"AfterDelay", 2});

void AnimationStateEventSender::Describe(Fields<AnimationStateEventSender>& fields) {
    fields.Add("_mode", &AnimationStateEventSender::_mode);
    fields.Add("_delay", &AnimationStateEventSender::_delay);
}

void AnimationStateEventSender::OnStateEnter(Animator&, const AnimatorStateInfo& state) {
    if (_isEnterTriggered)
        return;
    _isEnterTriggered = true;
    _isExitTriggered = false;
    _done = false;
    _time = 0.0f;
    // For a state of 2 s, a delay of 3 waits 2 s, a delay of -0.5 waits 1.5 s, and a delay of -5
    // waits 0.
    if (_delay > 0.0f)
        _time = std::min(_delay, state.length);
    else if (_delay < 0.0f)
        _time = std::max(0.0f, state.length + _delay);
    if (_mode == Mode::OnEnter || (_mode == Mode::AfterDelay && _delay == 0.0f))
        SendInternal();
}

void AnimationStateEventSender::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    if (_mode != Mode::AfterDelay || _done)
        return;
    _time -= Time::UnscaledDelta();
    if (_time <= 0.0f)
        SendInternal();
}

void AnimationStateEventSender::OnStateExit(Animator&, const AnimatorStateInfo&) {
    SendOnExit();
}

void AnimationStateEventSender::OnStateMachineEnter(Animator&, std::string_view) {
    _isSubState = true;
}

void AnimationStateEventSender::OnStateMachineExit(Animator&, std::string_view) {
    _isSubState = false;
    SendOnExit();
}

void AnimationStateEventSender::SendOnExit() {
    if (_mode != Mode::OnExit || _done || _isExitTriggered || _isSubState)
        return;
    _isExitTriggered = true;
    SendInternal();
}

void AnimationStateEventSender::ForceSend() {
    // Clearing this lets the next entry arm the sender again. The done flag is set before Send, so
    // a SendInternal call made from inside Send does nothing.
    _isEnterTriggered = false;
    _done = true;
    Send();
}

void AnimationStateEventSender::SendInternal() {
    if (!_done)
        ForceSend();
}
