#pragma once

#include "Engine/Animation/StateBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quib::AnimatorStateMachine {

/// One way of choosing a variant: while the boolean condition parameter is true (always, when it is empty), the
/// integer selector parameter gets a variant 0..totalVariants - 1.
struct SwitchCondition {
    std::string _conditionParameter;
    std::string _selectorParameter;
    int _totalVariants = 0;
    std::optional<int> _conditionId;
    std::optional<int> _selectorId;

    static void Describe(Fields<SwitchCondition>& fields);

    bool HoldsFor(const Animator& animator);
    int SelectorId();
};

/// Picks a random variant each time play enters the state it sits on: the first condition that holds sets its
/// selector, the rest are not looked at; when none holds nothing changes.
class AnimatorRandomizer : public StateBehaviour {
public:
    static void Describe(Fields<AnimatorRandomizer>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

private:
    std::vector<SwitchCondition> _conditions;
};

} // namespace Quib::AnimatorStateMachine
