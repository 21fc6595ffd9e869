#pragma once

#include "Engine/Animation/StateBehaviour.h"

#include <string>

/// Sets a bool parameter to a value when its state is entered, exited, or both.
class SetAnimationBooleanParameter : public StateBehaviour {
public:
    static void Describe(Fields<SetAnimationBooleanParameter>& fields);

    void OnCreate(Animator& animator) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::string _parameterName;
    bool _value = false;
    bool _onStateEnter = false;
    bool _onStateExit = false;
    int _parameterHash = 0;
};
