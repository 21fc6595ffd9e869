#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// Sends once for each entry of its state: as it is entered, as it is left, or a delay after it was entered. A
/// negative delay counts back from the end of the state. An entry that comes before the previous one has sent is
/// ignored, so a state must run until its sender has sent. Placed on a sub-machine, a sender for leaving sends when
/// play leaves the machine, not when its inner states end.
class AnimationStateEventSender : public StateBehaviour {
public:
    enum class Mode : int32_t { OnEnter = 0, OnExit = 1, AfterDelay = 2 };

    static void Describe(Fields<AnimationStateEventSender>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateMachineEnter(Animator& animator, std::string_view machinePath) override;
    void OnStateMachineExit(Animator& animator, std::string_view machinePath) override;

    /// Sends now, even when this entry has sent already.
    void ForceSend();
    /// Sends now unless this entry has sent already.
    void SendInternal();

protected:
    virtual void Send() = 0;

private:
    void SendOnExit();

    Mode _mode = Mode::OnEnter;
    float _delay = 0.0f; ///< seconds of real time
    float _time = 0.0f;
    bool _done = false;
    bool _isSubState = false;
    bool _isEnterTriggered = false;
    bool _isExitTriggered = false;
};
