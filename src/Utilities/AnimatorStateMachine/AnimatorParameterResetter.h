#pragma once

#include "Engine/Animation/StateBehaviour.h"

#include <optional>
#include <string>

namespace Quib::AnimatorStateMachine {

/// Sets one animator parameter back to its type's zero each time play enters the state it sits on.
class AnimatorParameterResetter : public StateBehaviour {
public:
    enum class ParameterType { Bool = 0, Int = 1, Float = 2 };

    static void Describe(Fields<AnimatorParameterResetter>& fields);

    /// Throws std::out_of_range for a type outside the enumeration.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

private:
    int ParameterId();

    ParameterType _type = ParameterType::Bool;
    std::string _parameter;
    std::optional<int> _parameterId;
};

} // namespace Quib::AnimatorStateMachine
