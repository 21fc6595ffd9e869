#pragma once

#include "Engine/Animation/StateBehaviour.h"

#include <string>

/// Sets a trigger when its state is entered, exited, or both.
class SetAnimationTrigger : public StateBehaviour {
public:
    static void Describe(Fields<SetAnimationTrigger>& fields);

    void OnCreate(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string _triggerName;
    bool _onStateEnter = false;
    bool _onStateExit = false;
    int _triggerHash = 0;
};
